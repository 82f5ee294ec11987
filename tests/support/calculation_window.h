#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/qt_files.h"
#include "widgets/message_box.h"
#include "window/form1.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace volterna {
class DirListBox;
class DriveListBox;
class FileListBox;
class PrintSurface;
}  // namespace volterna

namespace volterna::testing {

// The window shown, its folder lists in a fresh folder of their own inside a
// temporary one (so that nothing written beside the folder goes unseen),
// every message box answered by script (OK unless told otherwise), and the
// decimal separator pinned to ".".
class CalculationWindow {
 public:
  CalculationWindow();

  // The window has started up and its lists show the temporary folder.
  bool Ready();

  QString InFolder(const QString& fileName) const;

  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    return form.findChild<Control*>(QLatin1String(name));
  }

  // Types `lines` into the emptied input field, key by key, with a line
  // break between them.
  void TypeCircuit(const QStringList& lines);
  // Types `name` as the circuit name and clicks "Save / Save as:".
  void SaveAs(const QString& name);
  // Writes `bytes` as `fileName` in the folder and loads it from the file list.
  void Load(const QString& fileName, const QByteArray& bytes);
  // Loads the entry `fileName` of the file list, as a click on it does.
  void Select(const QString& fileName);
  // Clicks "Llogarit qarkun".
  void Calculate();
  // Clicks the result option `option` ("optRezNum", ...).
  void Choose(const char* option);

  // The entries of the file list, in order.
  QStringList FileEntries() const;
  // The texts of the message boxes shown so far, "\r" included.
  QStringList MessageTexts() const;
  // The input field's own characters, every line break as "\n".
  QString FieldText() const;

  // The text printed on the window, line by line, each line as the print
  // columns show it: a text placed at a column (one digit wide each) starts
  // at that column, a text printed right behind another follows it. Trailing
  // blanks and trailing empty lines are left out. A text that starts off
  // every column, or overlaps the text before it, makes the line "<out of
  // column>".
  QStringList PrintedLines() const;

  ScriptedMessageBoxes messages;
  QTemporaryDir root;
  const QString folder;
  Form1 form;
  // The controls the tests use most.
  QLabel* const LblEmerFile;
  DriveListBox* const Drive1;
  DirListBox* const Dir1;
  FileListBox* const File;
  QPlainTextEdit* const TxtInerFile;
  QLineEdit* const TxtAsName;
  QPushButton* const CmdSave;
  PrintSurface* const surface;
};

// The input field's own characters, every line break as "\n".
QString FieldText(const QPlainTextEdit& field);

// `bytes` as CR LF lines, each without its trailing blanks; trailing empty
// lines are left out.
QStringList TrimmedLines(const QByteArray& bytes);

// The lines of a results file from the node table on: what the window shows
// under its 16 empty lines.
QStringList TableLines(const QByteArray& resultsFile);

}  // namespace volterna::testing
