#pragma once

#include <QObject>
#include <QString>

#include "example/example_walk_through.h"
#include "window/results_area.h"

class QPushButton;

namespace volterna {

class FigureStore;
class PictureBox;

// The worked example: "Shembull ---" starts it, ">" walks it one step on,
// "x" closes it. Each step shows its frame and prints the line of the
// circuit description that the frame explains, in one column under the
// buttons.
class WorkedExample : public QObject {
 public:
  struct Controls {
    QPushButton& start;   // CmdShembulli
    QPushButton& next;    // CmdNext
    QPushButton& close;   // CmdX
    FigureStore& frames;  // PicSekuenca
    PictureBox& diagram;  // Pic, hidden while the example shows
  };

  // `window` is repainted before a step types its lines.
  WorkedExample(QWidget& window, const Controls& controls, const ResultsArea& area);

  // At activation.
  void LoadExampleLines() { walk_through_.LoadExampleLines(); }
  const ExampleWalkThrough& WalkThrough() const { return walk_through_; }

 private:
  void Start();
  void Next();
  void Close();
  // Prints `text` in the example's column as one line.
  void PrintExampleLine(const QString& text);
  // The same, character by character, each shown before a short pause.
  void TypeExampleLine(const QString& text);

  QWidget& window_;
  Controls controls_;
  ResultsArea area_;
  ExampleWalkThrough walk_through_;
};

}  // namespace volterna
