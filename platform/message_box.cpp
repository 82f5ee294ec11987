/*
 * Shows a modal message box titled Volterna or, while a ScriptedMessageBoxes object exists,
 * records the message and returns a queued answer instead. Scripted objects nest: each keeps the
 * one before it and puts it back when destroyed, so the newest one answers.
 */
#include "message_box.h"

#include <QMessageBox>

namespace volterna {
namespace {

ScriptedMessageBoxes* scripted = nullptr;

}  // namespace

MessageBoxAnswer ShowMessageBox(QWidget* parent, const QString& text,
                                MessageBoxIcon icon, MessageBoxButtons buttons) {
  // Nothing is shown while scripting, so no event loop is needed.
  if (scripted != nullptr) return scripted->Answer({text, icon, buttons});

  QMessageBox box(parent);
  box.setWindowTitle(QStringLiteral("Volterna"));
  box.setTextFormat(Qt::PlainText);
  QString shown = text;
  // Shown as plain text with every carriage return turned into a line feed, so a message split by
  // "\r" shows its lines.
  box.setText(shown.replace(QLatin1Char('\r'), QLatin1Char('\n')));
  box.setIcon(icon == MessageBoxIcon::Warning ? QMessageBox::Warning
                                              : QMessageBox::NoIcon);
  if (buttons == MessageBoxButtons::OkCancel) {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  box.setDefaultButton(QMessageBox::Ok);
  // Escape presses the escape button set above, so a box with only Ok answers Ok even when
  // dismissed.
  return box.exec() == QMessageBox::Ok ? MessageBoxAnswer::Ok
                                       : MessageBoxAnswer::Cancel;
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : outer_(scripted) {
  scripted = this;
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { scripted = outer_; }

void ScriptedMessageBoxes::QueueAnswer(MessageBoxAnswer answer) {
  answers_.push_back(answer);
}

MessageBoxAnswer ScriptedMessageBoxes::Answer(const ShownMessage& message) {
  shown_.push_back(message);
  // Once the queued answers run out, every further message is answered Ok.
  if (next_answer_ < answers_.size()) return answers_[next_answer_++];
  return MessageBoxAnswer::Ok;
}

}  // namespace volterna
