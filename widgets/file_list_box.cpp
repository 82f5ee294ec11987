#include "file_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <algorithm>

namespace volterna {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), path_(QDir::currentPath()) {
  connect(this, &QListWidget::currentRowChanged, this, &FileListBox::OnCurrentRowChanged);
}

QString FileListBox::Path() const { return path_; }

void FileListBox::SetPath(const QString& path) {
  const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  if (listed_ && target == path_) return;
  path_ = target;
  Refresh();
}

void FileListBox::Refresh() {
  const QScopedValueRollback quiet(listing_, true);
  listed_ = true;
  clear();
  // Hidden files are listed too: a save must find every file it could
  // overwrite, and must be able to select what it wrote. The ending is
  // compared directly; a name filter would be matched as a pattern.
  QStringList names;
  for (const QString& name : QDir(path_).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
    if (name.endsWith(QLatin1String(".txt"), Qt::CaseSensitive)) names << name;
  }
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
  addItems(names);
  setCurrentRow(-1);
  // Laid out now: left to the next paint, the layout would set the scroll
  // bar while painting, and the window would be painted a second time.
  doItemsLayout();
}

int FileListBox::ListCount() const { return count(); }

QString FileListBox::List(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry != nullptr ? entry->text() : QString();
}

int FileListBox::ListIndex() const { return currentRow(); }

void FileListBox::SetListIndex(int index) {
  if (index < -1 || index >= count()) return;
  if (index == -1) {
    const QScopedValueRollback quiet(listing_, true);
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  if (index == currentRow()) {
    emit Clicked();
    return;
  }
  setCurrentRow(index);  // emits Clicked() through OnCurrentRowChanged
}

void FileListBox::OnCurrentRowChanged(int row) {
  if (!listing_ && row >= 0) emit Clicked();
}

}  // namespace volterna
