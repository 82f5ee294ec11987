#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace volterna {

// The system's print dialog for `printer`, which it sets up as the user
// chooses; whether the user chose to print.
bool AskToPrint(QWidget* parent, QPrinter& printer);

// While an object of this class exists, AskToPrint opens no dialog: it
// records the printer's document name and takes the next queued answer, a
// PDF file for the printer to print into, or a cancel (an empty path, and
// every answer once the queue is empty). Tests use it so that no dialog
// waits.
class ScriptedPrintDialogs {
 public:
  ScriptedPrintDialogs();
  ~ScriptedPrintDialogs();
  ScriptedPrintDialogs(const ScriptedPrintDialogs&) = delete;
  ScriptedPrintDialogs& operator=(const ScriptedPrintDialogs&) = delete;

  void QueueAnswer(const QString& pdfPath) { answers_ << pdfPath; }
  const QStringList& DocumentNames() const { return document_names_; }

 private:
  friend bool AskToPrint(QWidget*, QPrinter&);
  bool Answer(QPrinter& printer);

  QStringList document_names_;
  QStringList answers_;
  ScriptedPrintDialogs* outer_;
};

}  // namespace volterna
