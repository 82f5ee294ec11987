#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace volterna {

class DirListBox;
class DriveListBox;
class FileListBox;
class ImageBox;
class OptionButton;
class PrintSurface;

// The program's one window. Every control is a child created with its design
// properties (form1_design.cpp); event handlers are named control_event and
// each group of them lives in a file of its own.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // Runs once, when the window is first shown on the screen.
  void Form_Activate();
  void StartAnimation();
  void LoadExampleLines();
  void Timer1_Timer();
  void cmdexit_Click();

  // Circuit files (circuit_files.cpp).
  void Drive1_Change();
  void Dir1_Change();
  void File_Click();
  void CmdSave_Click();

  // The input field's design text, kept at activation; lines end in CR LF.
  QString InstructionsText;
  // The example's lines, printed by the walk-through at the step of their index.
  std::array<QString, 25> ExampleLines;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();

  // The input field's text with its line breaks as CR LF, and back.
  QString InputFieldText() const;
  void SetInputFieldText(const QString& text);

  PrintSurface* surface_ = nullptr;

  QLabel* LblEmerFile = nullptr;
  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  FileListBox* File = nullptr;
  QPlainTextEdit* TxtInerFile = nullptr;
  ImageBox* ImgDegaePergjithesuar = nullptr;
  QPushButton* CmdSave = nullptr;
  QLineEdit* TxtAsName = nullptr;
  QPushButton* CmdHelp = nullptr;
  QPushButton* CmdStart = nullptr;
  QPushButton* cmdexit = nullptr;
  QPushButton* CmdX = nullptr;
  QPushButton* CmdShembulli = nullptr;
  QPushButton* CmdNext = nullptr;
  QLabel* Label1 = nullptr;
  OptionButton* optRezNum = nullptr;
  OptionButton* optRezGraf = nullptr;
  QFrame* Pic = nullptr;
  QLabel* LblSqarime = nullptr;
  ImageBox* img_DegetAnormale = nullptr;
  QFrame* PicShembulli = nullptr;
  QGroupBox* frmPicHolder = nullptr;
  QFrame* PicSekuenca = nullptr;
  ImageBox* ImgRastetEdeges = nullptr;
  QTimer* Timer1 = nullptr;
};

}  // namespace volterna
