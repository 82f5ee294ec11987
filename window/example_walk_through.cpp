// The worked example: "Shembull ---" starts it, ">" walks it one step on,
// "x" closes it. Each step shows its frame and prints the line of the
// circuit description that the frame explains, in one column under the
// buttons.
#include <QLabel>
#include <chrono>
#include <cstddef>

#include "window/example_walk_through.h"

#include "widgets/figure_box.h"
#include "widgets/figure_store.h"
#include "widgets/image_box.h"
#include "widgets/pause.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "window/form1.h"

namespace volterna {
namespace {

constexpr double kColumnLeft = 2500;  // twips
constexpr double kColumnTop = 4500;   // twips
// The step that types the two column-name lines of the branch list.
constexpr int kTypingStep = 14;
const QString kBranchListTitle = QStringLiteral("Informacioni për degët (referoju figurës):");
const QString kBranchFieldNames = QStringLiteral("NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi");
// After each typed character: the lines appear at about fifty characters a
// second, as if typed.
constexpr std::chrono::milliseconds kTypingPause{20};

}  // namespace

void ExampleWalkThrough::LoadExampleLines() {
  ExampleLines[1] = QStringLiteral("numëri i nyjeve:");
  ExampleLines[5] = QStringLiteral("5");
  ExampleLines[6] = QStringLiteral("numëri i degëve:");
  ExampleLines[13] = QStringLiteral("8");
  ExampleLines[15] = QStringLiteral("1, 2, 15 + j3, 0, 3 + j2");
  ExampleLines[16] = QStringLiteral("1, 3, 5 - j, 0, 0");
  ExampleLines[17] = QStringLiteral("3, 5, 10 + j2, 20 , 2 + j");
  ExampleLines[18] = QStringLiteral("2, 3, 10 + j4, 0, 0");
  ExampleLines[19] = QStringLiteral("3, 5, -j4, 0, 0");
  ExampleLines[20] = QStringLiteral("3, 4, 30, 0, 0");
  ExampleLines[21] = QStringLiteral("2, 4, 30 + j2, 20 + j2, 0");
  ExampleLines[22] = QStringLiteral("4, 5, 4 +j6, 0, 0");
}

void ExampleWalkThrough::Next() {
  if (!AtLastStep()) ++ExampleStep;
}

const QString& ExampleWalkThrough::StepLine() const {
  return ExampleLines[static_cast<std::size_t>(ExampleStep)];
}

bool ExampleWalkThrough::TypesFieldNames() const { return ExampleStep == kTypingStep; }

void Form1::CmdShembulli_Click() {
  surface_->Clear();
  Pic->hide();
  surface_->PlotPoint(0, kColumnTop);
  walk_through_.Restart();
  PicShembulli->SetFigure(PicSekuenca->Figure(0));
  PicShembulli->show();
  LblSqarime->hide();
  ImgRastetEdeges->hide();
  img_DegetAnormale->hide();
}

void Form1::CmdNext_Click() {
  if (walk_through_.AtLastStep()) return;
  if (PicShembulli->isHidden()) {
    CmdShembulli_Click();
    return;
  }
  walk_through_.Next();
  PicShembulli->SetFigure(PicSekuenca->Figure(walk_through_.ExampleStep));
  if (!walk_through_.StepLine().isEmpty()) PrintExampleLine(walk_through_.StepLine());
  if (walk_through_.TypesFieldNames()) {
    // The new frame and the released button show before the typing holds
    // the window up.
    repaint();
    TypeExampleLine(kBranchListTitle);
    TypeExampleLine(kBranchFieldNames);
  }
}

void Form1::CmdX_Click() {
  surface_->Clear();
  PicShembulli->hide();
  LblSqarime->hide();
  ImgRastetEdeges->hide();
  img_DegetAnormale->hide();
  walk_through_.Restart();
}

void Form1::PrintExampleLine(const QString& text) {
  surface_->SetCurrentX(kColumnLeft);
  surface_->Print(text);
  surface_->EndLine();
}

void Form1::TypeExampleLine(const QString& text) {
  surface_->SetCurrentX(kColumnLeft);
  for (const QChar character : text) {
    surface_->Print(QString(character));
    surface_->ShowNow();
    PauseWithoutEvents(kTypingPause);
  }
  surface_->EndLine();
}

}  // namespace volterna
