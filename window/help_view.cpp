/*
 * Shows and hides the help view. "?" and a click on the generalized-branch figure both run Toggle,
 * which either closes the branch cases and instructions or opens them. Opening empties the
 * instructions label and starts the timer, and the timer's ticks put the kept instructions back.
 */
#include "window/help_view.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "widgets/click.h"
#include "widgets/figure_box.h"
#include "widgets/image_box.h"
#include "widgets/print_surface.h"

namespace volterna {

HelpView::HelpView(QWidget& window, const Controls& controls, const ResultsArea& area)
    : QObject(&window), controls_(controls), area_(area) {
  connect(&controls_.instructionsTimer, &QTimer::timeout, this, &HelpView::ShowInstructions);
  connect(&controls_.help, &QPushButton::clicked, this, &HelpView::Toggle);
  OnClick(controls_.generalizedBranch, [this] { Toggle(); });
}

void HelpView::Start(const QString& instructions) {
  instructions_ = instructions;
  StartAnimation();
}

void HelpView::Toggle() {
  controls_.inputField.setFocus();
  area_.example.hide();
  // Whether the branch cases are shown decides the direction: if they are, the view is open, so it
  // closes and the timer stops refilling the label.
  if (!area_.branchCases.isHidden()) {
    area_.branchCases.hide();
    controls_.instructionsTimer.stop();
    area_.instructions.hide();
    return;
  }
  area_.branchCases.show();
  area_.surface.Clear();
  area_.closingFigure.hide();
  area_.instructions.show();
  StartAnimation();
}

void HelpView::StartAnimation() {
  area_.instructions.clear();
  controls_.instructionsTimer.start();
}

void HelpView::ShowInstructions() {
  // The kept text's CR LF line ends become single line feeds for the label.
  area_.instructions.setText(
      QString(instructions_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace volterna
