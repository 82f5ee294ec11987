// Times one redraw of the drawing of a circuit at full capacity (20 nodes,
// 30 branches, with the results of its calculation), what each keystroke
// costs while "skema" is chosen: reading the text into the drawing's input,
// laying it out with the screen's text widths, and painting it into a
// picture at the size the window shows it. Each step alone, then together.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "run/calculation_run.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "support/test_doubles.h"
#include "widgets/schematic_painter.h"

namespace volterna {
namespace {

// The window's results area in pixels, and the smallest scale it draws at.
constexpr double kAreaWidth = 1052;
constexpr double kAreaHeight = 547;
constexpr double kSmallestScale = 0.8;

struct BenchCircuit {
  BenchCircuit() {
    QFile file(QStringLiteral(VOLTERNA_TEST_DATA_DIR "/full-capacity.txt"));
    if (!file.open(QIODevice::ReadOnly)) return;
    text = QString::fromLatin1(file.readAll()).toStdString();
    // Its results, from the calculation itself.
    testing::MemoryFileStore files;
    files.files[testing::kCircuitPath] = text;
    testing::RecordingHost host;
    const Calculation calculation = CalculateCircuit(testing::TestInputs(), host, files);
    if (!calculation.solved) return;
    results = SchematicResultsOf(*calculation.solved, ".");
  }
  const char* Problem() const {
    return results.currents.size() == 30 ? nullptr : "the full-capacity circuit does not calculate";
  }
  SchematicCircuit Read() const {
    SchematicCircuit circuit = ReadSchematicCircuit(text);
    circuit.results = results;
    return circuit;
  }

  std::string text;
  SchematicResults results;
};

// Painted as the window paints it: scaled to the results area but never
// below a legible size, into a picture of the area (what the window shows
// of it at once), or, with `whole`, of the whole drawing.
void Paint(const SchematicDrawing& drawing, QImage& picture, bool whole = false) {
  const double scale =
      std::max(kSmallestScale, std::min(kAreaWidth / drawing.width, kAreaHeight / drawing.height));
  const QSize size = whole ? QSize(static_cast<int>(std::ceil(drawing.width * scale)),
                                   static_cast<int>(std::ceil(drawing.height * scale)))
                           : QSize(static_cast<int>(kAreaWidth), static_cast<int>(kAreaHeight));
  if (picture.size() != size) picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.scale(scale, scale);
  PaintSchematic(painter, drawing, QRectF(0, 0, size.width() / scale, size.height() / scale));
}

void SchematicRead(benchmark::State& state) {
  const BenchCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  for (auto _ : state) benchmark::DoNotOptimize(circuit.Read());
}
BENCHMARK(SchematicRead)->Unit(benchmark::kMicrosecond);

void SchematicLayOut(benchmark::State& state) {
  const BenchCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  const SchematicCircuit read = circuit.Read();
  const MeasureText measure = ScreenTextWidth();
  for (auto _ : state) benchmark::DoNotOptimize(LayOutSchematic(read, measure));
}
BENCHMARK(SchematicLayOut)->Unit(benchmark::kMicrosecond);

void SchematicPaint(benchmark::State& state) {
  const BenchCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  const SchematicDrawing drawing = LayOutSchematic(circuit.Read(), ScreenTextWidth());
  QImage picture;
  for (auto _ : state) Paint(drawing, picture);
  state.counters["pixels"] = picture.width() * picture.height();
}
BENCHMARK(SchematicPaint)->Unit(benchmark::kMicrosecond);

// The whole drawing at once, as for a picture of it; the window never
// paints more than it shows.
void SchematicPaintWhole(benchmark::State& state) {
  const BenchCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  const SchematicDrawing drawing = LayOutSchematic(circuit.Read(), ScreenTextWidth());
  QImage picture;
  for (auto _ : state) Paint(drawing, picture, true);
  state.counters["pixels"] = picture.width() * picture.height();
}
BENCHMARK(SchematicPaintWhole)->Unit(benchmark::kMicrosecond);

void SchematicRedraw(benchmark::State& state) {
  const BenchCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  const MeasureText measure = ScreenTextWidth();
  QImage picture;
  for (auto _ : state) Paint(LayOutSchematic(circuit.Read(), measure), picture);
}
BENCHMARK(SchematicRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace volterna

// Fonts need a GUI application; no display is needed.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
