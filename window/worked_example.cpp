/*
 * Drives the worked example from three button slots, with an ExampleWalkThrough holding the
 * current step. Start clears the print surface, hides the diagram and the other figures, and shows
 * frame 0. Next moves the walk-through on, shows the matching frame and prints that step's line;
 * on steps that type field names it then types two lines. Close clears everything and rewinds the
 * walk-through. Every line starts at the same left column on the shared surface.
 */
#include "window/worked_example.h"

#include <QLabel>
#include <QPushButton>
#include <chrono>

#include "widgets/figure_box.h"
#include "widgets/figure_store.h"
#include "widgets/image_box.h"
#include "widgets/pause.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"

namespace volterna {
namespace {

constexpr double kColumnLeft = 2500;  // twips
constexpr double kColumnTop = 4500;   // twips
// After each typed character: the lines appear at about fifty characters a
// second, as if typed.
constexpr std::chrono::milliseconds kTypingPause{20};

}  // namespace

WorkedExample::WorkedExample(QWidget& window, const Controls& controls, const ResultsArea& area)
    : QObject(&window), window_(window), controls_(controls), area_(area) {
  connect(&controls_.start, &QPushButton::clicked, this, &WorkedExample::Start);
  connect(&controls_.next, &QPushButton::clicked, this, &WorkedExample::Next);
  connect(&controls_.close, &QPushButton::clicked, this, &WorkedExample::Close);
}

void WorkedExample::Start() {
  area_.surface.Clear();
  controls_.diagram.hide();
  // Start plots at the column's top right after clearing, before any step prints.
  area_.surface.PlotPoint(0, kColumnTop);
  walk_through_.Restart();
  area_.example.SetFigure(controls_.frames.Figure(0));
  area_.example.show();
  area_.instructions.hide();
  area_.branchCases.hide();
  area_.closingFigure.hide();
}

void WorkedExample::Next() {
  if (walk_through_.AtLastStep()) return;
  // Pressing ">" while the example is hidden starts it at frame 0 rather than moving on.
  if (area_.example.isHidden()) {
    Start();
    return;
  }
  walk_through_.Next();
  area_.example.SetFigure(controls_.frames.Figure(walk_through_.ExampleStep));
  // Steps with an empty line print nothing.
  if (!walk_through_.StepLine().empty()) {
    PrintExampleLine(QString::fromStdString(walk_through_.StepLine()));
  }
  if (walk_through_.TypesFieldNames()) {
    // The new frame and the released button show before the typing holds
    // the window up.
    window_.repaint();
    TypeExampleLine(QString::fromUtf8(kBranchListTitle));
    TypeExampleLine(QString::fromUtf8(kBranchFieldNames));
  }
}

void WorkedExample::Close() {
  area_.surface.Clear();
  area_.example.hide();
  area_.instructions.hide();
  area_.branchCases.hide();
  area_.closingFigure.hide();
  walk_through_.Restart();
}

void WorkedExample::PrintExampleLine(const QString& text) {
  area_.surface.SetCurrentX(kColumnLeft);
  area_.surface.Print(text);
  area_.surface.EndLine();
}

void WorkedExample::TypeExampleLine(const QString& text) {
  area_.surface.SetCurrentX(kColumnLeft);
  for (const QChar character : text) {
    area_.surface.Print(QString(character));
    // The surface is shown after each character so that it appears before the pause.
    area_.surface.ShowNow();
    PauseWithoutEvents(kTypingPause);
  }
  area_.surface.EndLine();
}

}  // namespace volterna
