#pragma once

#include <QObject>
#include <string>

#include "circuit/calculation_inputs.h"
#include "files/windows1252_file_store.h"
#include "run/calculation_host.h"
#include "widgets/window_print_channel.h"
#include "window/last_calculation.h"
#include "window/results_area.h"

class QPushButton;

namespace volterna {

class CircuitFiles;
class InputField;
class OptionButton;

// The window's side of the calculation: "Llogarit qarkun" takes what the run
// needs from the window once, runs one whole calculation of the current
// circuit file synchronously inside the click, and closes it on the window.
// It serves the calculation as its host and keeps what the calculation gave
// for the results views.
class WindowCalculation : public QObject, private CalculationHost {
  Q_OBJECT

 public:
  // The result options that choose a view other than the tables.
  struct Options {
    OptionButton& phasorDiagram;  // optRezGraf
    OptionButton& equations;      // optRezEkuacione
    OptionButton& schematic;      // optRezSkema
  };

  // Messages are shown over `window`.
  WindowCalculation(QWidget& window, QPushButton& start, const Options& options,
                    const ResultsArea& area, const CircuitFiles& files, InputField& field);

  const LastCalculation& Last() const { return last_; }

 signals:
  // Each calculation, once recorded, whatever it reached.
  void Recorded();
  // A calculation solved its circuit: the results views show it, with
  // numbers written with `decimalSeparator`.
  void Solved(const std::string& decimalSeparator);
  // A calculation's solve stopped and kept its steps up to the stop.
  void SolveStopped(const std::string& decimalSeparator);

 private:
  void Calculate();
  // What a calculation starts from: the current file, the input field's
  // text and the locale's decimal separator, as they stand at the click;
  // with "ekuacionet" chosen, the solve keeps its steps.
  CalculationInputs CalculationInputsNow() const;
  // The view the result options choose.
  ResultsView ChosenResultsView() const;
  // After a failed reading: selects the line of the input field where the
  // reader stopped.
  void SelectReadStopLine();

  void ShowMessage(const std::string& text, MessageIcon icon) override;
  void ClearPrintedText() override;
  void FocusInputField() override;
  PrintChannel& WindowChannel() override;

  QWidget& window_;
  Options options_;
  ResultsArea area_;
  const CircuitFiles& files_;
  InputField& field_;
  WindowPrintChannel channel_;
  Windows1252FileStore file_store_;
  LastCalculation last_;
};

}  // namespace volterna
