#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace volterna {

// The system's dialog for choosing where to save a file, proposing
// `proposed` (a path) and showing the files that `filter` names. Empty when
// the user cancels.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter);

// While an object of this class exists, AskSaveFileName opens no dialog: it
// records the proposed path and returns the next queued answer (empty, as a
// cancel, once the queue is empty). Tests use it so that no dialog waits.
class ScriptedSaveFileDialogs {
 public:
  ScriptedSaveFileDialogs();
  ~ScriptedSaveFileDialogs();
  ScriptedSaveFileDialogs(const ScriptedSaveFileDialogs&) = delete;
  ScriptedSaveFileDialogs& operator=(const ScriptedSaveFileDialogs&) = delete;

  void QueueAnswer(const QString& path) { answers_ << path; }
  const QStringList& Proposed() const { return proposed_; }

 private:
  friend QString AskSaveFileName(QWidget*, const QString&, const QString&, const QString&);
  QString Answer(const QString& proposed);

  QStringList proposed_;
  QStringList answers_;
  ScriptedSaveFileDialogs* outer_;
};

}  // namespace volterna
