// Start-up: the features wired to the controls, and activation.
#include "window/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "field/field_design_text.h"
#include "widgets/file_list_box.h"
#include "widgets/first_exposure.h"
#include "widgets/image_box.h"
#include "widgets/twips.h"
#include "window/circuit_files.h"
#include "window/closing_figure.h"
#include "window/equations_view.h"
#include "window/file_drop.h"
#include "window/help_view.h"
#include "window/input_field.h"
#include "window/input_field_marks.h"
#include "window/phasor_diagram_view.h"
#include "window/results_export.h"
#include "window/schematic_view.h"
#include "window/start_folder.h"
#include "window/unsaved_text.h"
#include "window/window_calculation.h"
#include "window/worked_example.h"

namespace volterna {

// The order matters here. The controls must exist before they are named, put in tab order and
// handed to the features, and the menu's actions must exist before ResultsExport takes them.
// Activate waits for the first exposure, so the outer height it reads is that of the window as
// shown.
Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  CreateControls();
  NameControls();
  SetTabOrder();
  CreateResultsMenu();
  CreateFeatures();
  OnFirstExposed(*this, [this] { Activate(); });
}

const ExampleWalkThrough& Form1::WalkThrough() const { return worked_example_->WalkThrough(); }

const QString& Form1::InstructionsText() const { return help_view_->InstructionsText(); }

void Form1::CreateFeatures() {
  const ResultsArea area{*surface_, *PicShembulli, *LblSqarime, *ImgRastetEdeges,
                         *img_DegetAnormale};
  circuit_files_ = new CircuitFiles(
      *this, {*LblEmerFile, *Drive1, *Dir1, *File, *TxtAsName, *CmdSave}, *input_field_, *surface_);
  // ClosingFigure and FileDrop share this UnsavedText, and each asks it before anything can
  // replace or drop the input field's text.
  auto* unsaved = new UnsavedText(*this, *circuit_files_, *input_field_, *File);
  help_view_ = new HelpView(*this, {*CmdHelp, *ImgDegaePergjithesuar, *Timer1, *TxtInerFile}, area);
  worked_example_ =
      new WorkedExample(*this, {*CmdShembulli, *CmdNext, *CmdX, *PicSekuenca, *Pic}, area);
  new ClosingFigure(*this, *cmdexit, *Pic, area, *unsaved);

  // Created before the three result views, which take it in their constructors; EquationsView
  // connects to its Solved, SolveStopped and Recorded signals there.
  auto* calculation =
      new WindowCalculation(*this, *CmdStart, {*optRezGraf, *optRezEkuacione, *optRezSkema}, area,
                            *circuit_files_, *input_field_);
  new PhasorDiagramView(*this, *Pic, *optRezGraf, *surface_, *calculation);
  new EquationsView(*this, *optRezEkuacione, *surface_, *scroll_bars_, *calculation);
  // Redraws the drawing before the marks are set on a changed text.
  new SchematicView(*this, *optRezSkema, *PicSkema, area, *input_field_, *circuit_files_,
                    *calculation);
  new InputFieldMarks(*this, *input_field_);
  new ResultsExport(*this, {*mnuRuajPdf, *mnuShtyp, *Pic, *optRezNum}, *calculation);
  // Last, so that its event filter takes a file drag on the window before
  // the diagram's does.
  new FileDrop(*this, {TxtInerFile->viewport(), TxtAsName}, *circuit_files_, *unsaved);
}

void Form1::Activate() {
  setWindowTitle(QStringLiteral("Volterna  AC / DC  (Version %1.%2.%3)")
                     .arg(VOLTERNA_VERSION_MAJOR)
                     .arg(VOLTERNA_VERSION_MINOR)
                     .arg(VOLTERNA_VERSION_PATCH));

  // The design text is read before Start replaces it, and the help view keeps it as the
  // instructions.
  const QString instructions = input_field_->TextCrLf();
  // The start-up text's LF line ends become CR LF, the form in which TextCrLf reads the field.
  input_field_->Start(
      QString::fromStdString(FieldStartText()).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));

  circuit_files_->ShowFolder(StartFolder(QCoreApplication::applicationDirPath(), QDir::homePath()));
  help_view_->Start(instructions);
  worked_example_->LoadExampleLines();

  // Worked example: with an outer height of 9000 twips and a 3000-twip figure, the top would be
  // 9000 - 3000 - 450 = 5550. If the instructions end at 6000 twips, the figure goes to 6000
  // instead.
  const float outer_height = static_cast<float>(TwipsFromPixels(frameGeometry().height()));
  const float image_height = static_cast<float>(TwipsHeight(*ImgRastetEdeges));
  // In a window too short for it (on a small screen), the figure would cover
  // the instructions' last lines; it goes just below them instead, where the
  // scroll bars reach it.
  const float below_instructions =
      static_cast<float>(TwipsTop(*LblSqarime) + TwipsHeight(*LblSqarime));
  SetTwipsTop(*ImgRastetEdeges,
              std::max(outer_height - image_height - 0.15f * image_height, below_instructions));
  SetTwipsLeft(*ImgRastetEdeges, -150);

  // Focus starts in the input field, so typing can begin at once.
  TxtInerFile->setFocus();
}

}  // namespace volterna
