// Times one key typed in the input field of the window, the field's whole
// path: the key's edit, the text its save would write, the checker, the
// marks drawn as the field's extra selections and its accessible
// description. The field holds the circuit at full capacity (20 nodes, 30
// branches) followed by 10 000 branch lines beyond its count, each a finding
// of its own before they became one.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <optional>
#include <string>

#include "files/windows1252_file_store.h"
#include "support/calculation_window.h"

namespace volterna {
namespace {

constexpr int kLinesBeyondTheCount = 10000;

// The field's text: the circuit file's lines, separated by "\n", then the
// lines beyond its count.
std::optional<QString> FieldText() {
  const std::optional<std::string> file =
      Windows1252FileStore().ReadText(VOLTERNA_FULL_CAPACITY_CIRCUIT);
  if (!file) return std::nullopt;
  QString text = QString::fromStdString(*file).replace(QStringLiteral("\r\n"), "\n");
  for (int k = 0; k < kLinesBeyondTheCount; ++k) text += QStringLiteral("1, 2, 5, 0, 0\n");
  return text;
}

void TypeInFieldWithLinesBeyondTheCount(benchmark::State& state) {
  const std::optional<QString> text = FieldText();
  if (!text) return state.SkipWithError("the circuit file cannot be read");
  testing::CalculationWindow window;
  if (!window.Ready()) return state.SkipWithError("the window does not start");
  QPlainTextEdit* field = window.TxtInerFile;
  field->setPlainText(*text);
  field->setFocus();
  field->moveCursor(QTextCursor::End);
  if (field->extraSelections().size() != 1) {
    return state.SkipWithError("the lines beyond the count are not one mark");
  }
  // A letter typed at the end of the text, then taken back: a key each.
  bool typed = false;
  for (auto _ : state) {
    QTest::keyClick(field, typed ? Qt::Key_Backspace : Qt::Key_X);
    typed = !typed;
  }
}
BENCHMARK(TypeInFieldWithLinesBeyondTheCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace volterna

// The window needs a GUI application; no display is needed.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
