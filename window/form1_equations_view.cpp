// "ekuacionet": after a calculation, the window shows the nodal system it
// solved, the solution and the power balance in place of the tables; the
// results file keeps the tables.
#include "format/print_rules.h"
#include "report/nodal_equations_view.h"
#include "widgets/option_button.h"
#include "widgets/print_surface.h"
#include "window/form1.h"

namespace volterna {
namespace {

// The report's 16 empty lines bring its node table level with the result
// options; the system's heading is longer than the table's and would run
// under them, so it starts one line lower, just clear of them.
constexpr int kLinesAboveSystem = 17;

}  // namespace

void Form1::PrintNodalEquations(const std::string& decimalSeparator) {
  if (!optRezEkuacione->isChecked() || !last_calculation_.solved) return;
  surface_->Clear();
  ColumnPrinter printer(*window_channel_, decimalSeparator);
  for (int line = 0; line < kLinesAboveSystem; ++line) printer.EndLine();
  PrintNodalSystem(*last_calculation_.solved, printer);
}

}  // namespace volterna
