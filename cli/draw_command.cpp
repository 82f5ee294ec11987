#include "cli/draw_command.h"

#include <QFileInfo>
#include <QLocale>

#include "cli/terminal.h"
#include "files/schematic_svg_file.h"
#include "files/windows1252_files.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_texts.h"

namespace volterna {

QCommandLineOption DrawOption() {
  return QCommandLineOption(
      {QStringLiteral("d"), QStringLiteral("draw")},
      QStringLiteral("Vizaton skemën e qarkut të çdo skedari pa hapur dritaren: shkruan skedarin "
                     ".svg pranë tij, me rezultatet kur jepet edhe --calculate. Statusi i daljes "
                     "si për --calculate: 0 kur u lexuan të plotë dhe u shkruan të gjithë, 1 kur "
                     "jo."));
}

QString DrawingPath(const QString& circuitPath) {
  const QString suffix = QStringLiteral(".txt");
  const QString base = circuitPath.endsWith(suffix, Qt::CaseInsensitive)
                           ? circuitPath.chopped(suffix.size())
                           : circuitPath;
  return base + QStringLiteral(".svg");
}

bool DrawFile(const QString& path, const std::optional<SolvedCircuit>& solved) {
  if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
    Tell(QStringLiteral("Skedari nuk mund të lexohet: %1").arg(path));
    return false;
  }
  // The file's text as the calculation and --check read it, so that a stop
  // is told at the same line (an empty file has no line at all).
  SchematicCircuit circuit =
      ReadSchematicCircuit(ReadWindows1252Text(path).value_or(QString()).toStdString());
  if (solved) {
    circuit.results = SchematicResultsOf(*solved, QLocale().decimalPoint().toStdString());
  }
  if (circuit.stop) {
    Tell(path + QStringLiteral(": ") + QString::fromStdString(ReadingStopNote(*circuit.stop)));
  }
  // Laid out with text widths that any viewer's face stays within.
  const QString svg = DrawingPath(path);
  const QString failure = SaveSchematicSvg(svg, LayOutSchematic(circuit, ConservativeTextWidth),
                                           QString::fromStdString(SchematicDescription(circuit)));
  if (!failure.isEmpty()) {
    Tell(QStringLiteral("Skema nuk u ruajt në skedarin %1\n%2").arg(svg, failure));
    return false;
  }
  return !circuit.stop;
}

}  // namespace volterna
