#pragma once

#include <QFileSystemWatcher>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace volterna {

// The circuit file list: the files of one folder whose names end in ".txt"
// (matched case-sensitively, hidden files too), sorted by name. It starts at
// the current folder but lists nothing until a folder is set. It follows the
// folder on the disk: a circuit file made, renamed or removed there appears
// in or leaves the list, and the selected entry stays selected.
class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QWidget* parent = nullptr);

  QString Path() const;
  // Shows the files of `path`; none when it cannot be listed. The folder
  // shown already is not read again: Refresh() does that.
  void SetPath(const QString& path);
  // Lists the folder again; no entry is selected afterwards.
  void Refresh();

  int ListCount() const;
  // The file name of entry `index`, empty outside 0 .. ListCount() - 1.
  QString List(int index) const;
  // -1 when no entry is selected.
  int ListIndex() const;
  // The entry named `name`, first to last, or -1.
  int RowOf(const QString& name) const;
  // Selects entry `index`, or none for -1; other indices change nothing.
  // Selecting an entry emits Clicked() before returning, even when it was
  // selected already.
  void SetListIndex(int index);

  // Asked before an entry the user picks is taken: false puts the selection
  // back where it was, and nothing is clicked. It may change the list (a save
  // lists the folder again); the picked entry is then looked for by name.
  // Selections made by SetListIndex are not asked about.
  void SetPickGuard(std::function<bool()> mayPick);

 signals:
  // An entry was selected, by the user or by SetListIndex.
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
  // Whether a pick by the user stands; the selection settled either way.
  bool PickStands(const QString& picked, const QString& before);
  // Selects `row` (none for -1) without a click.
  void SelectQuietly(int row);
  QStringList Entries() const;
  // The ".txt" files of the folder, in the list's order.
  QStringList FolderEntries() const;
  // The folder changed on the disk.
  void FollowFolder();
  // Passes a press on to the list; where its pick was asked about, the
  // selection and the current entry end where the answer left them.
  template <typename Press>
  void PressSettled(Press press);

  QString path_;
  bool listing_ = false;
  bool listed_ = false;
  bool by_code_ = false;
  std::function<bool()> may_pick_;
  // Where a press that was asked about leaves the selection.
  std::optional<int> settled_row_;
  QFileSystemWatcher watcher_;
};

}  // namespace volterna
