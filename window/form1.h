#pragma once

#include <QString>
#include <QWidget>

#include "example/example_walk_through.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace volterna {

class CircuitFiles;
class DirListBox;
class DriveListBox;
class ElidedLabel;
class FigureBox;
class FigureStore;
class FileListBox;
class HelpView;
class ImageBox;
class InputField;
class OptionButton;
class PictureBox;
class PrintSurface;
class SchematicBox;
class WindowScrollBars;
class WorkedExample;

// The program's one window. Every control is a child created with its design
// properties (form1_design.cpp) and named as designed; tests and tools find
// the controls by those names and use them as a user would. Each feature of
// the window is an object of its own that handles the controls it is given
// (the circuit files, the calculation and its views, the drawing, the help,
// the worked example, ...); they are the window's children, so that they
// live as long as its controls.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // Two readings of what the controls do not show, for tests and tools;
  // everything else they do through the controls, found by their names.
  // Where the worked example's walk-through stands, and its lines.
  const ExampleWalkThrough& WalkThrough() const;
  // The input field's design text, kept at activation as the instructions
  // that LblSqarime shows; lines end in CR LF.
  const QString& InstructionsText() const;

 private:
  // The controls as designed (form1_design.cpp).
  void CreateControls();
  void CreateFileControls();
  void CreateCommandRow();
  void CreateResultOptions();
  void CreateWorkArea();
  // The results area's context menu's entries.
  void CreateResultsMenu();
  // What a screen reader says of each control (form1_accessibility.cpp).
  void NameControls();
  void SetTabOrder();
  // The features, each given the controls it handles.
  void CreateFeatures();

  // Runs once, when the window is first shown on the screen.
  void Activate();

  PrintSurface* surface_ = nullptr;
  WindowScrollBars* scroll_bars_ = nullptr;
  InputField* input_field_ = nullptr;
  CircuitFiles* circuit_files_ = nullptr;
  HelpView* help_view_ = nullptr;
  WorkedExample* worked_example_ = nullptr;

  ElidedLabel* LblEmerFile = nullptr;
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
  OptionButton* optRezEkuacione = nullptr;
  OptionButton* optRezSkema = nullptr;
  PictureBox* Pic = nullptr;
  SchematicBox* PicSkema = nullptr;
  QLabel* LblSqarime = nullptr;
  ImageBox* img_DegetAnormale = nullptr;
  FigureBox* PicShembulli = nullptr;
  QGroupBox* frmPicHolder = nullptr;
  FigureStore* PicSekuenca = nullptr;
  ImageBox* ImgRastetEdeges = nullptr;
  QTimer* Timer1 = nullptr;
  QAction* mnuRuajPdf = nullptr;
  QAction* mnuShtyp = nullptr;
};

}  // namespace volterna
