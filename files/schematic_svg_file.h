#pragma once

#include <QString>

#include "schematic/schematic_drawing.h"

namespace volterna {

// Writes the drawing as an SVG document (SchematicSvg) to `path` whole or
// not at all, as ReplaceFile does. Empty on success, otherwise why not.
QString SaveSchematicSvg(const QString& path, const SchematicDrawing& drawing,
                         const QString& description);

}  // namespace volterna
