// Start-up: activation, the instructions label and its timer, the example's
// lines, and the two ways out: the Exit button and the closing figure.
#include "window/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "widgets/click.h"
#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/figure_box.h"
#include "widgets/file_list_box.h"
#include "widgets/first_exposure.h"
#include "widgets/image_box.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "widgets/program_end.h"
#include "widgets/text_marks.h"
#include "widgets/twips.h"
#include "window/start_folder.h"

namespace volterna {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLineFeed = QStringLiteral("\n");

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  CreateControls();
  NameControls();
  window_channel_ = std::make_unique<WindowPrintChannel>(*surface_);
  SetTabOrder();
  CreateResultsMenu();
  ConnectHandlers();
  OnFirstExposed(*this, [this] { Form_Activate(); });
}

void Form1::ConnectHandlers() {
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  connect(cmdexit, &QPushButton::clicked, this, &Form1::cmdexit_Click);
  OnClick(*img_DegetAnormale, [this] { img_DegetAnormale_Click(); });
  connect(CmdShembulli, &QPushButton::clicked, this, &Form1::CmdShembulli_Click);
  connect(CmdNext, &QPushButton::clicked, this, &Form1::CmdNext_Click);
  connect(CmdX, &QPushButton::clicked, this, &Form1::CmdX_Click);
  connect(CmdHelp, &QPushButton::clicked, this, &Form1::CmdHelp_Click);
  OnClick(*ImgDegaePergjithesuar, [this] { ImgDegaePergjithesuar_Click(); });
  connect(Drive1, &DriveListBox::Changed, this, &Form1::Drive1_Change);
  connect(Dir1, &DirListBox::PathChanged, this, &Form1::Dir1_Change);
  connect(File, &FileListBox::Clicked, this, &Form1::File_Click);
  File->SetPickGuard([this] { return MayLeaveInputField(); });
  connect(CmdSave, &QPushButton::clicked, this, &Form1::CmdSave_Click);
  connect(CmdStart, &QPushButton::clicked, this, &Form1::CmdStart_Click);
  connect(Pic, &PictureBox::KeyTyped, this, &Form1::Pic_KeyPress);
  connect(Pic, &PictureBox::DroppedOnItself, this,
          [this](QPointF point) { Pic_DragDrop(point.x(), point.y()); });
  // Files dropped on the text fields open as on the rest of the window.
  TxtInerFile->viewport()->installEventFilter(this);
  TxtAsName->installEventFilter(this);
  ConnectSchematic();
  input_field_marks_ = new TextMarks(*TxtInerFile);
  connect(TxtInerFile, &QPlainTextEdit::textChanged, this, &Form1::MarkInputFieldFindings);
}

void Form1::Form_Activate() {
  setWindowTitle(QStringLiteral("Volterna  AC / DC  (Version %1.%2.%3)")
                     .arg(VOLTERNA_VERSION_MAJOR)
                     .arg(VOLTERNA_VERSION_MINOR)
                     .arg(VOLTERNA_VERSION_PATCH));

  InstructionsText = InputFieldTextCrLf();
  QString skeleton = InstructionsText.mid(InstructionsText.indexOf(u"numëri i nyjeve:"));
  skeleton.truncate(skeleton.indexOf(u"..."));
  start_text_ = skeleton;
  SetInputFieldText(skeleton);

  const QString folder = StartFolder(QCoreApplication::applicationDirPath(), QDir::homePath());
  Drive1->SetDrive(folder);
  Dir1->SetPath(folder);
  File->SetPath(folder);

  StartAnimation();
  LoadExampleLines();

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

  TxtInerFile->setFocus();
}

void Form1::StartAnimation() {
  LblSqarime->clear();
  Timer1->start();
}

void Form1::Timer1_Timer() {
  LblSqarime->setText(QString(InstructionsText).replace(kCrLf, kLineFeed));
}

void Form1::LoadExampleLines() { walk_through_.LoadExampleLines(); }

void Form1::cmdexit_Click() {
  PicShembulli->hide();
  if (!img_DegetAnormale->isHidden()) {
    if (MayLeaveInputField()) EndProgram();
    return;
  }
  surface_->Clear();
  SetTwipsLeft(*img_DegetAnormale, 0);
  ImgRastetEdeges->hide();
  img_DegetAnormale->show();
  LblSqarime->hide();
  Pic->hide();
}

void Form1::img_DegetAnormale_Click() {
  if (MayLeaveInputField()) EndProgram();
}

QString Form1::InputFieldLines() const {
  // The document's own characters: its plain text would turn non-breaking
  // spaces into blanks. Blocks are separated by U+2029, forced line breaks
  // within a block by U+2028.
  QString text = TxtInerFile->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, kLineFeed);
  text.replace(QChar::LineSeparator, kLineFeed);
  return text;
}

QString Form1::InputFieldTextCrLf() const { return InputFieldLines().replace(kLineFeed, kCrLf); }

void Form1::SetInputFieldText(const QString& text) {
  TxtInerFile->setPlainText(QString(text).replace(kCrLf, kLineFeed));
}

}  // namespace volterna
