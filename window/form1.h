#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "circuit/calculation_inputs.h"
#include "files/windows1252_file_store.h"
#include "run/calculation_host.h"
#include "schematic/schematic_circuit.h"
#include "schematic/schematic_text.h"
#include "widgets/window_print_channel.h"
#include "window/example_walk_through.h"
#include "window/last_calculation.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace volterna {

class DirListBox;
class DriveListBox;
class ElidedLabel;
class FigureBox;
class FigureStore;
class FileListBox;
class ImageBox;
class OptionButton;
class PictureBox;
class PrintSurface;
class SchematicBox;
class WindowScrollBars;
class TextMarks;

// The program's one window. Every control is a child created with its design
// properties (form1_design.cpp); event handlers are named control_event and
// each group of them lives in a file of its own. It owns the circuit model
// and serves the calculation as its host.
class Form1 : public QWidget, private CalculationHost {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // Runs once, when the window is first shown on the screen.
  void Form_Activate();
  void StartAnimation();
  void LoadExampleLines();
  void Timer1_Timer();
  void cmdexit_Click();
  void img_DegetAnormale_Click();

  // The worked example and its walk-through (example_walk_through.cpp), and
  // the help view's toggle (help_view.cpp).
  void CmdShembulli_Click();
  void CmdNext_Click();
  void CmdX_Click();
  void CmdHelp_Click();
  void ImgDegaePergjithesuar_Click();

  // Circuit files (circuit_files.cpp).
  void Drive1_Change();
  void Dir1_Change();
  void File_Click();
  void CmdSave_Click();
  // The save of "Save / Save as:", its questions and messages included:
  // true when the field's text was written.
  bool SaveInputField();

  // The calculation (form1_calculation.cpp) and the phasor diagram
  // (phasor_diagram.cpp). Drop points are in twips on the window, or in
  // Pic's own drawing units for a drop of Pic onto itself.
  void CmdStart_Click();
  // The phasors of the last solved circuit's branch currents.
  void DrawPhasors();
  // The last solved circuit's nodal system as assembled and its solution,
  // when "ekuacionet" is chosen (nodal_equations_view.cpp).
  void PrintNodalEquations(const std::string& decimalSeparator);
  // The drawing of the input field's circuit, while "skema" is chosen
  // (schematic_view.cpp).
  void optRezSkema_Click();
  void TxtInerFile_Change();
  void PicSkema_SaveAsSvg();
  void Pic_KeyPress();
  void Form_DragDrop(double X, double Y);
  void Pic_DragDrop(double X, double Y);

  // The latest calculation's results on paper, from the context menu of the
  // results area (results_export.cpp): as a PDF file, and to the printer.
  void mnuRuajPdf_Click();
  void mnuShtyp_Click();

  // The input field's design text, kept at activation; lines end in CR LF.
  QString InstructionsText;
  // Where the worked example's walk-through stands.
  const ExampleWalkThrough& WalkThrough() const { return walk_through_; }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The controls as designed (form1_design.cpp).
  void CreateControls();
  void CreateFileControls();
  void CreateCommandRow();
  void CreateResultOptions();
  void CreateWorkArea();
  void NameControls();
  void SetTabOrder();
  void ConnectHandlers();
  void ConnectSchematic();

  // False while the current-file label shows "File Name": nothing loaded or
  // saved yet.
  bool HasCurrentFile() const;

  // Before the input field's text is replaced or abandoned
  // (unsaved_text.cpp): true when the action may go on, the text being on
  // record, saved now, or given up by the user.
  bool MayLeaveInputField();
  // What loading the current file gives now, or the start-up text while
  // there is no current file.
  QString TextOnRecord() const;

  // The input field's text exactly as it stands, line breaks as "\n"; then
  // with its line breaks as CR LF, and back.
  QString InputFieldLines() const;
  QString InputFieldTextCrLf() const;
  void SetInputFieldText(const QString& text);
  // After a failed reading: selects the line of the input field where the
  // reader stopped.
  void SelectReadStopLine();
  // Marks in the input field what a calculation would make of its text
  // once saved (input_field_marks.cpp).
  void MarkInputFieldFindings();

  // Prints `text` in the example's column as one line.
  void PrintExampleLine(const QString& text);
  // The same, character by character, each shown before a short pause.
  void TypeExampleLine(const QString& text);

  // What a calculation starts from: the current file, the input field's
  // text and the locale's decimal separator, as they stand at the click.
  CalculationInputs CalculationInputsNow() const;
  // The view the result options choose.
  ResultsView ChosenResultsView() const;

  // The results area's context menu: its entries, offered while the latest
  // calculation reached its results; whether a point of the window (in its
  // pixels) lies in the results area.
  void CreateResultsMenu();
  void EnableResultsExport();
  bool InResultsArea(QPoint position) const;

  // CalculationHost (form1_calculation_host.cpp).
  void ShowMessage(const std::string& text, MessageIcon icon) override;
  void ClearPrintedText() override;
  void FocusInputField() override;
  PrintChannel& WindowChannel() override;

  // The drawing shows while "skema" is chosen and no figure of the example,
  // the help or the closing takes the results area.
  void ShowSchematic();
  void DrawSchematic();
  // After a calculation with "skema" chosen: the drawing with the results
  // in place of the printed tables.
  void DrawSchematicResults();
  // The circuit the drawing shows: the input field's text as the reader
  // reads it, with the results of the last calculation while the field
  // holds the text that was calculated.
  SchematicCircuit SchematicCircuitNow() const;

  // Only Pic drags; it may be dropped where the window's own surface shows.
  bool IsBareSurface(QPointF point) const;

  // A drag of files from outside (file_drop.cpp): true when `event` is one,
  // then accepted for a circuit file, whose drop opens it, and refused for
  // anything else.
  bool TakeFileDrag(QDropEvent* event);
  // Moves the three lists to the file's folder and selects it, which loads it.
  void OpenDroppedFile(const QString& path);

  // The input field's text at start-up, the skeleton of a circuit file,
  // lines ended by CR LF; empty until activation.
  QString start_text_;
  PrintSurface* surface_ = nullptr;
  WindowScrollBars* scroll_bars_ = nullptr;
  // Redraws the drawing at most once a frame while the field is typed in.
  QTimer* schematic_redraw_ = nullptr;
  SchematicCircuit schematic_circuit_;
  MeasureText screen_widths_;
  TextMarks* input_field_marks_ = nullptr;
  std::unique_ptr<WindowPrintChannel> window_channel_;
  LastCalculation last_calculation_;
  ExampleWalkThrough walk_through_;
  Windows1252FileStore files_;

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
