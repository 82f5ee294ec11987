/*
 * Saves a drawing as SVG by calling the schematic code's SchematicSvg and writing its bytes whole
 * with ReplaceFile.
 */
#include "files/schematic_svg_file.h"

#include "files/replacing_file.h"
#include "schematic/schematic_svg.h"

namespace volterna {

QString SaveSchematicSvg(const QString& path, const SchematicDrawing& drawing,
                         const QString& description) {
  // The description goes in as UTF-8, and the returned string becomes the file's bytes unchanged.
  return ReplaceFile(path,
                     QByteArray::fromStdString(SchematicSvg(drawing, description.toStdString())));
}

}  // namespace volterna
