/*
 * Wires the Exit button and a click on the closing figure. The first Exit clears the results
 * surface and shows the figure at the left edge, hiding the example, the branch cases, the
 * instructions and the diagram. Once the figure shows, either way out ends the program, but only
 * when UnsavedText allows leaving the input field.
 */
#include "window/closing_figure.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/click.h"
#include "widgets/figure_box.h"
#include "widgets/image_box.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "widgets/program_end.h"
#include "widgets/twips.h"
#include "window/unsaved_text.h"

namespace volterna {

ClosingFigure::ClosingFigure(QWidget& window, QPushButton& exit, PictureBox& diagram,
                             const ResultsArea& area, UnsavedText& unsaved)
    : QObject(&window), diagram_(diagram), area_(area), unsaved_(unsaved) {
  connect(&exit, &QPushButton::clicked, this, &ClosingFigure::Exit);
  OnClick(area_.closingFigure, [this] { EndProgramIfLeft(); });
}

void ClosingFigure::Exit() {
  area_.example.hide();
  // A figure already on show means this is the second Exit, which acts as a click on the figure
  // would.
  if (!area_.closingFigure.isHidden()) {
    EndProgramIfLeft();
    return;
  }
  area_.surface.Clear();
  SetTwipsLeft(area_.closingFigure, 0);
  area_.branchCases.hide();
  area_.closingFigure.show();
  area_.instructions.hide();
  diagram_.hide();
}

void ClosingFigure::EndProgramIfLeft() {
  if (unsaved_.MayLeaveInputField()) EndProgram();
}

}  // namespace volterna
