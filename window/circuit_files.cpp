// Clicking or typing in the input field changes only the field (and its
// marks, input_field_marks.cpp), so the field has no handlers here.
#include "window/circuit_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
#include "window/input_field.h"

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

CircuitFiles::CircuitFiles(QWidget& window, const Controls& controls, InputField& field,
                           PrintSurface& surface)
    : QObject(&window), window_(window), controls_(controls), field_(field), surface_(surface) {
  connect(&controls_.drives, &DriveListBox::Changed, this, &CircuitFiles::ChangeDrive);
  connect(&controls_.folders, &DirListBox::PathChanged, this, &CircuitFiles::ChangeFolder);
  connect(&controls_.files, &FileListBox::Clicked, this, &CircuitFiles::LoadClickedFile);
  connect(&controls_.save, &QPushButton::clicked, this, [this] { Save(); });
}

void CircuitFiles::ShowFolder(const QString& folder) {
  controls_.drives.SetDrive(folder);
  controls_.folders.SetPath(folder);
  controls_.files.SetPath(folder);
}

void CircuitFiles::Open(const QString& path) {
  const QFileInfo file(path);
  controls_.drives.SetDrive(file.absolutePath());
  if (!controls_.folders.SetPath(file.absolutePath())) return;
  // A file made since the list last read the folder is not listed yet.
  FileListBox& list = controls_.files;
  if (list.RowOf(file.fileName()) < 0) list.Refresh();
  const int row = list.RowOf(file.fileName());
  if (row >= 0) list.SetListIndex(row);
}

bool CircuitFiles::HasCurrentFile() const { return CurrentFile() != kNoFile; }

QString CircuitFiles::CurrentFile() const { return controls_.currentFile.text(); }

QString CircuitFiles::Folder() const { return controls_.folders.Path(); }

QString CircuitFiles::TextOnRecord() const {
  return HasCurrentFile() ? LoadedFieldText(CurrentFile()) : field_.StartText();
}

void CircuitFiles::ChangeDrive() {
  // A volume that cannot be opened leaves Dir1, and so File, where they are.
  controls_.folders.SetPath(controls_.drives.Drive());
  controls_.files.Refresh();
  controls_.drives.Refresh();
}

void CircuitFiles::ChangeFolder() { controls_.files.SetPath(controls_.folders.Path()); }

void CircuitFiles::LoadClickedFile() {
  const QString path = InFolder(Folder(), controls_.files.List(controls_.files.ListIndex()));
  controls_.currentFile.setText(path);
  controls_.name.clear();
  field_.SetText(LoadedFieldText(path));
  surface_.Clear();
  controls_.drives.Refresh();
}

bool CircuitFiles::Save() {
  QWidget* const window = &window_;
  const QString name = controls_.name.text();
  if (name.isEmpty() && !HasCurrentFile()) {
    ShowMissingName(window, Folder());
    controls_.name.setFocus();
    return false;
  }
  const QString path = name.isEmpty() ? CurrentFile() : InFolder(Folder(), name + kExtension);
  if (!name.isEmpty()) {
    if (!StaysInFolder(name)) {
      ShowCannotSave(window, path);
      return false;
    }
    // The disk is asked too: a file made since the list was read is not
    // overwritten without the question either.
    const bool exists = controls_.files.RowOf(name + kExtension) >= 0 || EntryExists(path);
    if (exists && !ConfirmOverwrite(window, name)) return false;
  }
  const QString text = CircuitFileText(field_.Lines());
  const QString unencodable = UnencodableCharacters(text);
  if (!unencodable.isEmpty() && !ConfirmReplacement(window, unencodable)) return false;
  if (!WriteWindows1252Text(path, text)) {
    ShowCannotSave(window, path);
    return false;
  }
  controls_.files.Refresh();
  SelectSavedFile(controls_.files, path);
  return true;
}

}  // namespace volterna
