// The worked example: "Shembull ---" starts it, ">" walks it one step on,
// "x" closes it. Each step shows its frame and prints the line of the
// circuit description that the frame explains, in one column under the
// buttons.
#include <QLabel>
#include <chrono>

#include "figure_box.h"
#include "figure_store.h"
#include "form1.h"
#include "image_box.h"
#include "pause.h"
#include "picture_box.h"
#include "print_surface.h"

namespace volterna {
namespace {

constexpr double kColumnLeft = 2500;  // twips
constexpr double kColumnTop = 4500;   // twips
constexpr int kLastStep = 22;
// The step that types the two column-name lines of the branch list.
constexpr int kTypingStep = 14;
const QString kBranchListTitle = QStringLiteral("Informacioni për degët (referoju figurës):");
const QString kBranchFieldNames = QStringLiteral("NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi");
// After each typed character: the lines appear at about fifty characters a
// second, as if typed.
constexpr std::chrono::milliseconds kTypingPause{20};

}  // namespace

void Form1::CmdShembulli_Click() {
  surface_->Clear();
  Pic->hide();
  surface_->PlotPoint(0, kColumnTop);
  ExampleStep = 0;
  PicShembulli->SetFigure(PicSekuenca->Figure(0));
  PicShembulli->show();
  LblSqarime->hide();
  ImgRastetEdeges->hide();
  img_DegetAnormale->hide();
}

void Form1::CmdNext_Click() {
  if (ExampleStep >= kLastStep) return;
  if (PicShembulli->isHidden()) {
    CmdShembulli_Click();
    return;
  }
  ++ExampleStep;
  PicShembulli->SetFigure(PicSekuenca->Figure(ExampleStep));
  if (!ExampleLines[ExampleStep].isEmpty()) PrintExampleLine(ExampleLines[ExampleStep]);
  if (ExampleStep == kTypingStep) {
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
  ExampleStep = 0;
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
