#pragma once

#include <QListWidget>
#include <QString>

namespace volterna {

// The circuit file list: the files of one folder whose names end in ".txt"
// (matched case-sensitively, hidden files too), sorted by name. It starts at
// the current folder but lists nothing until a folder is set.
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
  // Selects entry `index`, or none for -1; other indices change nothing.
  // Selecting an entry emits Clicked() before returning, even when it was
  // selected already.
  void SetListIndex(int index);

 signals:
  // An entry was selected, by the user or by SetListIndex.
  void Clicked();

 private:
  void OnCurrentRowChanged(int row);

  QString path_;
  bool listing_ = false;
  bool listed_ = false;
};

}  // namespace volterna
