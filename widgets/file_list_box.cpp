#include "widgets/file_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace volterna {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), path_(QDir::currentPath()) {
  connect(this, &QListWidget::currentItemChanged, this, &FileListBox::OnCurrentItemChanged);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileListBox::FollowFolder);
}

QString FileListBox::Path() const { return path_; }

void FileListBox::SetPath(const QString& path) {
  const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  if (listed_ && target == path_) return;
  path_ = target;
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  if (QFileInfo(path_).isDir()) watcher_.addPath(path_);
  Refresh();
}

QStringList FileListBox::FolderEntries() const {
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
  return names;
}

void FileListBox::Refresh() {
  const QScopedValueRollback quiet(listing_, true);
  listed_ = true;
  clear();
  addItems(FolderEntries());
  setCurrentRow(-1);
  // Laid out now: left to the next paint, the layout would set the scroll
  // bar while painting, and the window would be painted a second time.
  doItemsLayout();
}

void FileListBox::FollowFolder() {
  // Results files and the temporary files of a save change the folder too;
  // the list is read again only when its entries changed.
  const QStringList names = FolderEntries();
  if (names == Entries()) return;
  const QString selected = List(ListIndex());
  const int scrolled = verticalScrollBar()->value();
  Refresh();
  SelectQuietly(selected.isEmpty() ? -1 : RowOf(selected));
  verticalScrollBar()->setValue(scrolled);
}

int FileListBox::ListCount() const { return count(); }

QString FileListBox::List(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry != nullptr ? entry->text() : QString();
}

int FileListBox::ListIndex() const { return currentRow(); }

int FileListBox::RowOf(const QString& name) const {
  for (int i = 0; i < count(); ++i) {
    if (item(i)->text() == name) return i;
  }
  return -1;
}

QStringList FileListBox::Entries() const {
  QStringList names;
  for (int i = 0; i < count(); ++i) names << item(i)->text();
  return names;
}

void FileListBox::SetListIndex(int index) {
  if (index < -1 || index >= count()) return;
  if (index == -1) {
    SelectQuietly(-1);
    return;
  }
  if (index == currentRow()) {
    emit Clicked();
    return;
  }
  const QScopedValueRollback by_code(by_code_, true);
  setCurrentRow(index);  // emits Clicked() through OnCurrentItemChanged
}

void FileListBox::SetPickGuard(std::function<bool()> mayPick) { may_pick_ = std::move(mayPick); }

void FileListBox::SelectQuietly(int row) {
  const QScopedValueRollback quiet(listing_, true);
  setCurrentRow(row);
  if (row < 0) clearSelection();
}

void FileListBox::OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous) {
  if (listing_ || current == nullptr) return;
  if (!by_code_ && may_pick_ &&
      !PickStands(current->text(), previous != nullptr ? previous->text() : QString())) {
    return;
  }
  emit Clicked();
}

bool FileListBox::PickStands(const QString& picked, const QString& before) {
  const bool stands = may_pick_();
  const QString kept = stands ? picked : before;
  settled_row_ = kept.isEmpty() ? -1 : RowOf(kept);
  SelectQuietly(*settled_row_);
  return stands && *settled_row_ >= 0;
}

template <typename Press>
void FileListBox::PressSettled(Press press) {
  settled_row_.reset();
  press();
  // The press goes on to select the entry under the mouse, or the one the
  // key moves to, after its pick was asked about; the selection goes back
  // to where the answer left it.
  if (settled_row_) SelectQuietly(*std::exchange(settled_row_, std::nullopt));
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
  PressSettled([this, event] { QListWidget::mousePressEvent(event); });
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
  PressSettled([this, event] { QListWidget::keyPressEvent(event); });
}

}  // namespace volterna
