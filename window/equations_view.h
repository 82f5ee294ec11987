#pragma once

#include <QObject>
#include <string>

#include "widgets/window_print_channel.h"

class QEvent;
class QMouseEvent;

namespace volterna {

class OptionButton;
class PrintSurface;
class WindowCalculation;
class WindowScrollBars;

// "ekuacionet": after a calculation, the window shows the nodal system it
// solved, the solution, the power balance and the elimination step by step
// in place of the tables; the results file keeps the tables. Where the solve
// stopped, the system and its steps up to the stop. A system of more than
// six unknowns shows its steps' row operations, and a step's matrix when its
// heading is clicked; the clicked heading stays where it was on the screen.
class EquationsView : public QObject {
 public:
  EquationsView(QWidget& window, const OptionButton& chosen, PrintSurface& surface,
                WindowScrollBars& scrollBars, const WindowCalculation& calculation);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSolved(const std::string& decimalSeparator);
  void ShowStopped(const std::string& decimalSeparator);
  // What the window shows: nothing, the solved system or the stopped one.
  enum class Shown { Nothing, Solved, Stopped };
  void Show(Shown shown, const std::string& decimalSeparator);
  // Whether a click on a step's heading shows its matrix: more than six
  // unknowns on show.
  bool ChoosesMatrices() const;
  // Prints the view anew, with the step matrices chosen now.
  void Print();
  // Shows the matrix of `step`, or hides it when it shows.
  void ToggleMatrix(int step);
  // The step whose heading lies under a click on the window; 0 for none.
  int StepHeadingAt(const QMouseEvent& click) const;
  // Where the heading of `step` is printed, in twips from the content's top.
  double HeadingTop(int step) const;

  QWidget& window_;
  const OptionButton& chosen_;
  PrintSurface& surface_;
  WindowPrintChannel channel_;
  WindowScrollBars& scroll_bars_;
  const WindowCalculation& calculation_;
  Shown shown_ = Shown::Nothing;
  std::string separator_;
  // With more than six unknowns, the step whose matrix shows (0: none).
  int chosen_step_ = 0;
};

}  // namespace volterna
