// Circuit files: choosing a folder and a file with the three lists, loading a
// file into the input field, and saving the field under a new name or back
// into the current file. Clicking or typing in the input field changes only
// the field (and its marks, input_field_marks.cpp), so the field has no
// handlers here.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "files/loaded_field_text.h"
#include "files/saved_field_text.h"
#include "files/windows1252_codec.h"
#include "files/windows1252_files.h"
#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/elided_label.h"
#include "widgets/file_list_box.h"
#include "widgets/message_box.h"
#include "widgets/print_surface.h"
#include "window/form1.h"

namespace volterna {
namespace {

const QString kNoFile = QStringLiteral("File Name");
const QString kExtension = QStringLiteral(".txt");
const QChar kCr = QLatin1Char('\r');

// `name` in `folder`, with a single separator also at the root.
QString InFolder(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// A circuit name must not lead the save out of the chosen folder.
bool StaysInFolder(const QString& name) {
  return !name.contains(QLatin1Char('/')) && !name.contains(QDir::separator()) &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

bool SameFolder(const QString& a, const QString& b) {
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

bool ConfirmOverwrite(QWidget* window, const QString& name) {
  const QString question = QStringLiteral("Në dosje ekziston një skedar me emrin ") + name +
                           QLatin1Char('.') + kCr + QStringLiteral("Do ta mbivendosni?");
  return ShowMessageBox(window, question, MessageBoxIcon::None, MessageBoxButtons::OkCancel) ==
         MessageBoxAnswer::Ok;
}

void ShowMissingName(QWidget* window, const QString& folder) {
  ShowMessageBox(window,
                 QStringLiteral("Emërtoni qarkun para se ta llogarisni!") + kCr + kCr +
                     QStringLiteral("Skedari përkatës do të rregjistrohet në dosjen ") +
                     InFolder(folder, QString()) + kCr +
                     QStringLiteral("(dosja default mund të ndryshohet duke klikuar mbi të)"),
                 MessageBoxIcon::None, MessageBoxButtons::Ok);
}

// Characters that a Windows-1252 file cannot hold are written as "?" only
// when the user agrees.
bool ConfirmReplacement(QWidget* window, const QString& characters) {
  const QString question =
      QStringLiteral("Disa shkronja nuk mund të ruhen dhe do të zëvendësohen me \"?\": ") +
      characters;
  return ShowMessageBox(window, question, MessageBoxIcon::None, MessageBoxButtons::OkCancel) ==
         MessageBoxAnswer::Ok;
}

// Any entry of that name counts, a link whose target is missing included.
bool EntryExists(const QString& path) {
  const QFileInfo entry(path);
  return entry.exists() || entry.isSymLink();
}

void ShowCannotSave(QWidget* window, const QString& path) {
  ShowMessageBox(window, QStringLiteral("Skedari nuk mund të ruhet: ") + path, MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

// Selects the saved file in `list`, which loads it, then lets the events that
// waited during the save run. Only in the file's own folder: another folder
// may hold another file of the same name.
void SelectSavedFile(FileListBox& list, const QString& path) {
  const QFileInfo saved(path);
  if (!SameFolder(list.Path(), saved.absolutePath())) return;
  const int row = list.RowOf(saved.fileName());
  if (row < 0) return;
  list.SetListIndex(row);
  QCoreApplication::processEvents();
}

}  // namespace

bool Form1::HasCurrentFile() const { return LblEmerFile->text() != kNoFile; }

void Form1::Drive1_Change() {
  // A volume that cannot be opened leaves Dir1, and so File, where they are.
  Dir1->SetPath(Drive1->Drive());
  File->Refresh();
  Drive1->Refresh();
}

void Form1::Dir1_Change() { File->SetPath(Dir1->Path()); }

void Form1::File_Click() {
  const QString path = InFolder(Dir1->Path(), File->List(File->ListIndex()));
  LblEmerFile->setText(path);
  TxtAsName->clear();
  SetInputFieldText(LoadedFieldText(path));
  surface_->Clear();
  Drive1->Refresh();
}

void Form1::CmdSave_Click() { SaveInputField(); }

bool Form1::SaveInputField() {
  const QString name = TxtAsName->text();
  if (name.isEmpty() && !HasCurrentFile()) {
    ShowMissingName(this, Dir1->Path());
    TxtAsName->setFocus();
    return false;
  }
  const QString path =
      name.isEmpty() ? LblEmerFile->text() : InFolder(Dir1->Path(), name + kExtension);
  if (!name.isEmpty()) {
    if (!StaysInFolder(name)) {
      ShowCannotSave(this, path);
      return false;
    }
    // The disk is asked too: a file made since the list was read is not
    // overwritten without the question either.
    const bool exists = File->RowOf(name + kExtension) >= 0 || EntryExists(path);
    if (exists && !ConfirmOverwrite(this, name)) return false;
  }
  const QString text = CircuitFileText(InputFieldLines());
  const QString unencodable = UnencodableCharacters(text);
  if (!unencodable.isEmpty() && !ConfirmReplacement(this, unencodable)) return false;
  if (!WriteWindows1252Text(path, text)) {
    ShowCannotSave(this, path);
    return false;
  }
  File->Refresh();
  SelectSavedFile(*File, path);
  return true;
}

}  // namespace volterna
