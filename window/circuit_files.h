#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QPushButton;

namespace volterna {

class DirListBox;
class DriveListBox;
class ElidedLabel;
class FileListBox;
class InputField;
class PrintSurface;

// Circuit files: choosing a folder and a file with the three lists, loading a
// file into the input field, and saving the field under a new name or back
// into the current file, whose path the current-file label shows.
class CircuitFiles : public QObject {
 public:
  struct Controls {
    ElidedLabel& currentFile;  // LblEmerFile
    DriveListBox& drives;      // Drive1
    DirListBox& folders;       // Dir1
    FileListBox& files;        // File
    QLineEdit& name;           // TxtAsName
    QPushButton& save;         // CmdSave
  };

  // Messages are shown over `window`; a load clears `surface`.
  CircuitFiles(QWidget& window, const Controls& controls, InputField& field, PrintSurface& surface);

  // Points the three lists at `folder`.
  void ShowFolder(const QString& folder);
  // Moves the three lists to the file's folder and selects it, which loads it.
  void Open(const QString& path);

  // The save of "Save / Save as:", its questions and messages included:
  // true when the field's text was written.
  bool Save();

  // False while the current-file label shows "File Name": nothing loaded or
  // saved yet.
  bool HasCurrentFile() const;
  // The current-file label's text: the current file's path, or "File Name".
  QString CurrentFile() const;
  // The folder the folder list shows.
  QString Folder() const;
  // What loading the current file gives now, or the start-up text while
  // there is no current file.
  QString TextOnRecord() const;

 private:
  void ChangeDrive();
  void ChangeFolder();
  void LoadClickedFile();

  QWidget& window_;
  Controls controls_;
  InputField& field_;
  PrintSurface& surface_;
};

}  // namespace volterna
