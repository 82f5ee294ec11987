#pragma once

#include <QObject>
#include <QString>

#include "window/results_area.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace volterna {

// The help view (the worked branch cases and the instructions label) and its
// toggle, "?" or a click on the generalized-branch figure. Either hides the
// example. The instructions are shown again one tick of Timer1 after the
// label is emptied.
class HelpView : public QObject {
 public:
  struct Controls {
    QPushButton& help;           // CmdHelp
    QWidget& generalizedBranch;  // ImgDegaePergjithesuar
    QTimer& instructionsTimer;   // Timer1
    QPlainTextEdit& inputField;  // TxtInerFile
  };

  HelpView(QWidget& window, const Controls& controls, const ResultsArea& area);

  // At activation: keeps the input field's design text, whose lines end in
  // CR LF, as the instructions, and shows them.
  void Start(const QString& instructions);
  const QString& InstructionsText() const { return instructions_; }

 private:
  void Toggle();
  // Empties the label until the timer's next tick shows the instructions.
  void StartAnimation();
  void ShowInstructions();

  Controls controls_;
  ResultsArea area_;
  QString instructions_;
};

}  // namespace volterna
