// Form1 as designed: every control with its place (twips), font, colours and
// visibility before the window is first shown.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <initializer_list>
#include <utility>

#include "field/field_design_text.h"
#include "figures/volterna_figures.h"
#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/elided_label.h"
#include "widgets/figure_box.h"
#include "widgets/figure_store.h"
#include "widgets/file_list_box.h"
#include "widgets/fonts.h"
#include "widgets/image_box.h"
#include "widgets/light_palette.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "widgets/results_style.h"
#include "widgets/schematic_box.h"
#include "widgets/twips.h"
#include "widgets/window_scroll_bars.h"
#include "window/design_area.h"
#include "window/form1.h"
#include "window/input_field.h"

namespace volterna {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kLightGreen(192, 255, 192);
const QColor kLavender(128, 128, 255);

template <typename Control, typename... Arguments>
Control* Place(QWidget* container, const char* name, double left, double top, double width,
               double height, Arguments&&... arguments) {
  auto* control = new Control(std::forward<Arguments>(arguments)..., container);
  control->setObjectName(QLatin1String(name));
  SetTwipsGeometry(*control, left, top, width, height);
  return control;
}

void SetColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = control.palette();
  palette.setColor(role, colour);
  control.setPalette(palette);
}

// A background is either the control's own (Window, filled behind it; buttons
// would otherwise fill with their Button colour) or that of a text field's
// editing area (Base).
void SetBackground(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
  SetColour(control, role, colour);
  if (role == QPalette::Window) {
    control.setBackgroundRole(QPalette::Window);
    control.setAutoFillBackground(true);
  }
}

ImageBox* PlaceFigure(QWidget* container, const char* name, const char* figure, double left,
                      double top, double width, double height) {
  return Place<ImageBox>(container, name, left, top, width, height, QString::fromLatin1(figure));
}

}  // namespace

// The controls are created from the top of the window down, as they are
// listed in the design; a control created later lies above an earlier one.
void Form1::CreateControls() {
  // Every control takes its colours from here, not from the desktop.
  setPalette(LightPalette());
  SetBackground(*this, QPalette::Window, kWhite);
  setFont(ArialFont(9.75, FontStyle::Bold));
  setAcceptDrops(true);  // Pic may be dropped on the window's surface
  const QSize design_area(PixelsFromTwips(kDesignAreaWidth), PixelsFromTwips(kDesignAreaHeight));
  resize(design_area);

  surface_ = new PrintSurface(*this);
  surface_->SetForeColour(kPrintedTextColour);
  // On a screen smaller than the window, the bars reach every control.
  scroll_bars_ = new WindowScrollBars(*this, *surface_, design_area);

  CreateFileControls();
  CreateCommandRow();
  CreateResultOptions();
  CreateWorkArea();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(50);

  // Labels and images are drawn on the window itself, beneath the controls
  // that are windows of their own, and the printed text lies beneath all.
  const std::initializer_list<QWidget*> drawn_on_window = {
      ImgRastetEdeges, img_DegetAnormale, LblSqarime, Label1, ImgDegaePergjithesuar, LblEmerFile};
  for (QWidget* drawn : drawn_on_window) drawn->lower();
  surface_->lower();
  // Over the figures of the results area, beneath the diagram and the
  // controls.
  PicSkema->stackUnder(Pic);
}

// The current file's label, the three lists, the input field and the
// generalized branch.
void Form1::CreateFileControls() {
  // A long path shows its beginning and its end, and whole as a tool tip.
  LblEmerFile =
      Place<ElidedLabel>(this, "LblEmerFile", 120, 90, 8775, 255, QStringLiteral("File Name"));
  LblEmerFile->setTextFormat(Qt::PlainText);  // a path is never markup
  LblEmerFile->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetColour(*LblEmerFile, QPalette::WindowText, kRed);

  Drive1 = Place<DriveListBox>(this, "Drive1", 120, 360, 2415, 315);
  Drive1->setFont(SystemSansFont(8.25));
  Dir1 = Place<DirListBox>(this, "Dir1", 120, 720, 2415, 1440);
  Dir1->setFont(SystemSansFont(8.25));
  File = Place<FileListBox>(this, "File", 120, 2160, 2415, 1455);
  File->setFont(SystemSansFont(8.25));
  for (QWidget* list : std::initializer_list<QWidget*>{Drive1, Dir1, File}) {
    SetColour(*list, QPalette::Highlight, kReadableSelection);
  }

  TxtInerFile = Place<QPlainTextEdit>(this, "TxtInerFile", 2640, 360, 4095, 2895);
  TxtInerFile->setFont(ArialFont(9, FontStyle::Bold));
  SetBackground(*TxtInerFile, QPalette::Base, kLightGreen);
  TxtInerFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TxtInerFile->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves on to the next control, as in every other field of the window.
  TxtInerFile->setTabChangesFocus(true);
  input_field_ = new InputField(*this, *TxtInerFile);
  input_field_->SetText(QString::fromUtf8(FieldDesignText()));

  ImgDegaePergjithesuar = PlaceFigure(this, "ImgDegaePergjithesuar", figures::kGeneralizedBranch,
                                      6960, 360, 6450, 3120);
}

// The row of buttons under the input field, with the circuit name's field.
void Form1::CreateCommandRow() {
  CmdSave =
      Place<QPushButton>(this, "CmdSave", 2640, 3360, 1335, 375, QStringLiteral("Save / Save as:"));
  CmdSave->setFont(SystemSansFont(8.25));

  TxtAsName = Place<QLineEdit>(this, "TxtAsName", 4200, 3360, 2535, 285);
  TxtAsName->setFont(ArialFont(9, FontStyle::Bold));
  SetBackground(*TxtAsName, QPalette::Base, kLightGreen);
  SetColour(*TxtAsName, QPalette::Text, kRed);

  CmdHelp = Place<QPushButton>(this, "CmdHelp", 6840, 3360, 615, 375, QStringLiteral("?"));
  CmdHelp->setFont(ArialFont(9.75));
  CmdStart = Place<QPushButton>(this, "CmdStart", 7560, 3360, 1335, 375,
                                QStringLiteral("Llogarit qarkun"));
  CmdStart->setFont(SystemSansFont(8.25));
  cmdexit = Place<QPushButton>(this, "cmdexit", 9000, 3360, 615, 375, QStringLiteral("Exit"));
  cmdexit->setFont(ArialFont(9.75));
  CmdX = Place<QPushButton>(this, "CmdX", 11280, 3360, 375, 375, QStringLiteral("x"));
  CmdShembulli = Place<QPushButton>(this, "CmdShembulli", 11760, 3360, 1215, 375,
                                    QStringLiteral("Shembull ---"));
  CmdShembulli->setFont(ArialFont(8.25));
  CmdNext = Place<QPushButton>(this, "CmdNext", 13080, 3360, 375, 375, QStringLiteral(">"));
}

void Form1::CreateResultOptions() {
  Label1 = Place<QLabel>(this, "Label1", 6120, 3840, 1335, 255, QStringLiteral("Rezultatet:"));
  Label1->setFont(ArialFont(9.75, FontStyle::Italic));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);

  optRezNum =
      Place<OptionButton>(this, "optRezNum", 7560, 3840, 1455, 240, QStringLiteral("numerike"));
  optRezGraf =
      Place<OptionButton>(this, "optRezGraf", 8880, 3840, 1095, 240, QStringLiteral("grafike"));
  optRezEkuacione = Place<OptionButton>(this, "optRezEkuacione", 10080, 3840, 1455, 240,
                                        QStringLiteral("ekuacionet"));
  optRezSkema =
      Place<OptionButton>(this, "optRezSkema", 11640, 3840, 1095, 240, QStringLiteral("skema"));
  for (OptionButton* option : {optRezNum, optRezGraf, optRezEkuacione, optRezSkema}) {
    option->setFont(ArialFont(9.75, FontStyle::Italic));
    SetBackground(*option, QPalette::Window, kWhite);
  }
  optRezNum->setChecked(true);
}

// The area below: the phasor diagram, the instructions, the figures of the
// example and of the help view.
void Form1::CreateWorkArea() {
  Pic = Place<PictureBox>(this, "Pic", 600, 4320, kPhasorBoxWidth, kPhasorBoxHeight);
  Pic->setFont(SystemSansFont(8.25));
  // The phasor diagram's coordinates: (-200, -200) at the top left.
  Pic->SetScale(QPointF(kPhasorLeftUnits, kPhasorTopUnits), kPhasorTwipsPerUnit);
  SetBackground(*Pic, QPalette::Window, kWhite);
  Pic->hide();

  // The drawing of the circuit takes the results area, below the options.
  PicSkema = new SchematicBox(this);
  PicSkema->setObjectName(QStringLiteral("PicSkema"));
  PicSkema->SetArea(120, 4320, 15780, 8205);
  PicSkema->hide();
  scroll_bars_->TakeIn(*PicSkema);

  LblSqarime =
      Place<QLabel>(this, "LblSqarime", 2400, 4440, 11535, 3495, QStringLiteral("Sqarime"));
  LblSqarime->setTextFormat(Qt::PlainText);
  LblSqarime->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblSqarime->setWordWrap(true);
  SetBackground(*LblSqarime, QPalette::Window, kWhite);
  SetColour(*LblSqarime, QPalette::WindowText, kLavender);

  img_DegetAnormale =
      PlaceFigure(this, "img_DegetAnormale", figures::kTryIt, 1680, 4440, 16020, 4260);
  img_DegetAnormale->hide();

  const QStringList frames = figures::walkThroughFramePaths();
  PicShembulli = Place<FigureBox>(this, "PicShembulli", 7200, 4560, 6660, 5205, frames[0]);
  PicShembulli->setFocusPolicy(Qt::StrongFocus);
  PicShembulli->hide();

  frmPicHolder =
      Place<QGroupBox>(this, "frmPicHolder", 120, 4680, 1335, 1095, QStringLiteral("frmPicHolder"));
  frmPicHolder->hide();
  // The walk-through frames are kept here and only ever copied from.
  PicSekuenca = Place<FigureStore>(frmPicHolder, "PicSekuenca", 0, 0, 6720, 5265, frames);
  PicSekuenca->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PicSekuenca->hide();

  ImgRastetEdeges =
      PlaceFigure(this, "ImgRastetEdeges", figures::kBranchCases, 240, 7200, 15810, 2985);
}

// The results area's context menu (results_export.cpp) offers them.
void Form1::CreateResultsMenu() {
  mnuRuajPdf = new QAction(QStringLiteral("Ruaj rezultatet si PDF…"), this);
  mnuRuajPdf->setObjectName(QStringLiteral("mnuRuajPdf"));
  mnuShtyp = new QAction(QStringLiteral("Shtyp…"), this);
  mnuShtyp->setObjectName(QStringLiteral("mnuShtyp"));
  // Printing also has the keyboard's usual key anywhere in the window.
  mnuShtyp->setShortcut(QKeySequence::Print);
  addAction(mnuShtyp);
}

void Form1::SetTabOrder() {
  QWidget* const order[] = {
      CmdStart,  Pic,        Drive1,          File,        TxtInerFile,  CmdSave,      TxtAsName,
      cmdexit,   Dir1,       CmdHelp,         CmdNext,     CmdShembulli, PicShembulli, CmdX,
      optRezNum, optRezGraf, optRezEkuacione, optRezSkema, PicSkema};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

}  // namespace volterna
