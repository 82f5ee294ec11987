#include "window/equations_view.h"

#include "format/print_rules.h"
#include "report/nodal_equations_view.h"
#include "widgets/option_button.h"
#include "widgets/print_surface.h"
#include "window/window_calculation.h"

namespace volterna {
namespace {

// The report's 16 empty lines bring its node table level with the result
// options; the system's heading is longer than the table's and would run
// under them, so it starts one line lower, just clear of them.
constexpr int kLinesAboveSystem = 17;

}  // namespace

EquationsView::EquationsView(QWidget& window, const OptionButton& chosen, PrintSurface& surface,
                             const WindowCalculation& calculation)
    : QObject(&window),
      chosen_(chosen),
      surface_(surface),
      channel_(surface),
      calculation_(calculation) {
  connect(&calculation, &WindowCalculation::Solved, this, &EquationsView::PrintNodalEquations);
}

void EquationsView::PrintNodalEquations(const std::string& decimalSeparator) {
  const LastCalculation& last = calculation_.Last();
  if (!chosen_.isChecked() || !last.solved) return;
  surface_.Clear();
  ColumnPrinter printer(channel_, decimalSeparator);
  for (int line = 0; line < kLinesAboveSystem; ++line) printer.EndLine();
  PrintNodalSystem(*last.solved, printer);
}

}  // namespace volterna
