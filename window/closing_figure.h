#pragma once

#include <QObject>

#include "window/results_area.h"

class QPushButton;

namespace volterna {

class PictureBox;
class UnsavedText;

// The two ways out: "Exit" shows the closing figure in the results area, and
// a second "Exit" or a click on the figure ends the program, once the input
// field's text is not lost.
class ClosingFigure : public QObject {
 public:
  ClosingFigure(QWidget& window, QPushButton& exit, PictureBox& diagram, const ResultsArea& area,
                UnsavedText& unsaved);

 private:
  void Exit();
  void EndProgramIfLeft();

  PictureBox& diagram_;
  ResultsArea area_;
  UnsavedText& unsaved_;
};

}  // namespace volterna
