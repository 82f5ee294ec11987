#include "window/equations_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QString>
#include <cmath>

#include "format/print_rules.h"
#include "report/nodal_equations_view.h"
#include "widgets/option_button.h"
#include "widgets/print_surface.h"
#include "widgets/twips.h"
#include "widgets/window_scroll_bars.h"
#include "window/window_calculation.h"

namespace volterna {
namespace {

// The report's 16 empty lines bring its node table level with the result
// options; the system's heading is longer than the table's and would run
// under them, so it starts one line lower, just clear of them.
constexpr int kLinesAboveSystem = 17;

int Unknowns(const LastCalculation& last, bool stopped) {
  return (stopped ? last.stoppedSolve->system.nodeCount : last.solved->system.nodeCount) - 1;
}

}  // namespace

EquationsView::EquationsView(QWidget& window, const OptionButton& chosen, PrintSurface& surface,
                             WindowScrollBars& scrollBars, const WindowCalculation& calculation)
    : QObject(&window),
      window_(window),
      chosen_(chosen),
      surface_(surface),
      channel_(surface),
      scroll_bars_(scrollBars),
      calculation_(calculation) {
  connect(&calculation, &WindowCalculation::Solved, this, &EquationsView::ShowSolved);
  connect(&calculation, &WindowCalculation::SolveStopped, this, &EquationsView::ShowStopped);
  connect(&calculation, &WindowCalculation::Recorded, this, [this] { shown_ = Shown::Nothing; });
  window.installEventFilter(this);
}

void EquationsView::ShowSolved(const std::string& decimalSeparator) {
  if (calculation_.Last().solved) Show(Shown::Solved, decimalSeparator);
}

void EquationsView::ShowStopped(const std::string& decimalSeparator) {
  if (calculation_.Last().stoppedSolve) Show(Shown::Stopped, decimalSeparator);
}

void EquationsView::Show(Shown shown, const std::string& decimalSeparator) {
  if (!chosen_.isChecked()) return;
  shown_ = shown;
  separator_ = decimalSeparator;
  chosen_step_ = 0;
  Print();
}

bool EquationsView::ChoosesMatrices() const {
  // The view stays until the next calculation, whatever option is chosen
  // meanwhile.
  return shown_ != Shown::Nothing &&
         Unknowns(calculation_.Last(), shown_ == Shown::Stopped) > kUnknownsWithAllMatrices;
}

void EquationsView::Print() {
  const StepMatrices matrices{!ChoosesMatrices(), chosen_step_};
  const LastCalculation& last = calculation_.Last();
  const bool stopped = shown_ == Shown::Stopped;
  surface_.Clear();
  ColumnPrinter printer(channel_, separator_);
  for (int line = 0; line < kLinesAboveSystem; ++line) printer.EndLine();
  if (stopped) {
    PrintStoppedNodalSystem(*last.stoppedSolve, printer, 0, matrices);
  } else {
    PrintNodalSystem(*last.solved, printer, 0, matrices);
  }
}

bool EquationsView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::MouseButtonPress && ChoosesMatrices()) {
    const auto& click = static_cast<const QMouseEvent&>(*event);
    const int step = click.button() == Qt::LeftButton ? StepHeadingAt(click) : 0;
    if (step > 0) {
      ToggleMatrix(step);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void EquationsView::ToggleMatrix(int step) {
  // The print starts from a cleared surface, which scrolls the window back
  // to its top, and a matrix opened or closed above the heading moves it:
  // the view scrolls to where the heading shows as before.
  const QPoint offset = scroll_bars_.Offset();
  const double before = HeadingTop(step);
  chosen_step_ = step == chosen_step_ ? 0 : step;
  Print();
  const double moved = (HeadingTop(step) - before) / kTwipsPerPixel;
  scroll_bars_.SetOffset(offset + QPoint(0, static_cast<int>(std::lround(moved))));
}

double EquationsView::HeadingTop(int step) const {
  const QString heading = QStringLiteral("Hapi %1:").arg(step);
  for (const PrintSurface::PrintedText& text : surface_.Texts()) {
    if (text.text == heading) return text.position.y();
  }
  return 0;
}

int EquationsView::StepHeadingAt(const QMouseEvent& click) const {
  const QPointF twips =
      QPointF(surface_.mapFromGlobal(click.globalPosition().toPoint())) * kTwipsPerPixel;
  const double height = surface_.TextHeight();
  for (const PrintSurface::PrintedText& text : surface_.Texts()) {
    if (!text.text.startsWith(QLatin1String("Hapi ")) || !text.text.endsWith(QLatin1Char(':')))
      continue;
    const QRectF box(text.position, QSizeF(surface_.TextWidth(text.text), height));
    if (box.contains(twips)) return text.text.mid(5).chopped(1).toInt();
  }
  return 0;
}

}  // namespace volterna
