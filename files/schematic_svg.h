#pragma once

#include <QByteArray>
#include <QString>

#include "schematic/schematic_drawing.h"

namespace volterna {

// The drawing as an SVG document (UTF-8), its texts in the design's bold
// sans-serif face. Each node is a group with class "node" and data-node
// (its number); each branch a group with class "branch", data-branch (its
// number), data-from and data-to (nodes A and B). Every shape's class names
// what it stands for (bar, disc, ground, wire, symbol, junction, arrow,
// label, plate). `description` becomes the document's description.
QByteArray SchematicSvg(const SchematicDrawing& drawing, const QString& description);

// Writes the SVG document to `path` whole or not at all, as ReplaceFile
// does. Empty on success, otherwise why not.
QString SaveSchematicSvg(const QString& path, const SchematicDrawing& drawing,
                         const QString& description);

}  // namespace volterna
