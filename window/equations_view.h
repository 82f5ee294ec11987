#pragma once

#include <QObject>
#include <string>

#include "widgets/window_print_channel.h"

namespace volterna {

class OptionButton;
class PrintSurface;
class WindowCalculation;

// "ekuacionet": after a calculation, the window shows the nodal system it
// solved, the solution and the power balance in place of the tables; the
// results file keeps the tables.
class EquationsView : public QObject {
 public:
  EquationsView(QWidget& window, const OptionButton& chosen, PrintSurface& surface,
                const WindowCalculation& calculation);

 private:
  void PrintNodalEquations(const std::string& decimalSeparator);

  const OptionButton& chosen_;
  PrintSurface& surface_;
  WindowPrintChannel channel_;
  const WindowCalculation& calculation_;
};

}  // namespace volterna
