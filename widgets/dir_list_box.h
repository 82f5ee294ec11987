#pragma once

#include <QListWidget>
#include <QString>

namespace volterna {

// The folder chooser: the current folder's ancestors from the root down,
// each one step further indented, the current folder, then its subfolders.
// A double-click or Enter on an entry opens that folder. It starts at the
// current folder but lists nothing until a folder is set: the window sets its
// start folder before it is first shown, and each list is read only once.
class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit DirListBox(QWidget* parent = nullptr);

  // Absolute, without a closing "/" except for the root "/" itself.
  QString Path() const;
  // Opens `path`. False, and nothing changes, when it is not a folder that
  // can be listed.
  bool SetPath(const QString& path);

 signals:
  // The path changed, by the user or by SetPath.
  void PathChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Open(const QListWidgetItem* item);
  void List();

  QString path_;
};

}  // namespace volterna
