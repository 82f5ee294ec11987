#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace volterna {

enum class MessageBoxIcon { None, Warning };
// SaveDiscardCancel: the buttons "Ruaj", "Mos ruaj" and "Anulo", answered
// Save, Discard and Cancel.
enum class MessageBoxButtons { Ok, OkCancel, SaveDiscardCancel };
enum class MessageBoxAnswer { Ok, Cancel, Save, Discard };

// A modal message box titled "Volterna". A "\r" in `text` breaks the line; a
// line too wide for the box, such as a long path, is shown broken into
// pieces, so that all of it can be read.
// The first button is the default one (Enter). Closing the box without
// pressing a button answers Cancel when the box offers Cancel, and Ok
// otherwise.
MessageBoxAnswer ShowMessageBox(QWidget* parent, const QString& text, MessageBoxIcon icon,
                                MessageBoxButtons buttons);

struct ShownMessage {
  QString text;  // as passed, "\r" included
  MessageBoxIcon icon;
  MessageBoxButtons buttons;
};

// While an object of this class exists, ShowMessageBox opens no box: it
// records the message and returns the next queued answer, or the box's
// default button once the queue is empty (Ok, or Save for SaveDiscardCancel).
// A queued answer that the box does not offer is taken by the caller as
// closing the box. Tests use it so that no modal box ever waits for a click.
class ScriptedMessageBoxes {
 public:
  ScriptedMessageBoxes();
  ~ScriptedMessageBoxes();
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  void QueueAnswer(MessageBoxAnswer answer);
  // Answers the boxes that come once the queue is empty, in place of their
  // default buttons.
  void AnswerWith(std::function<MessageBoxAnswer(const ShownMessage&)> answerer);
  const std::vector<ShownMessage>& Shown() const { return shown_; }

 private:
  friend MessageBoxAnswer ShowMessageBox(QWidget*, const QString&, MessageBoxIcon,
                                         MessageBoxButtons);
  MessageBoxAnswer Answer(const ShownMessage& message);

  std::vector<ShownMessage> shown_;
  std::vector<MessageBoxAnswer> answers_;
  std::size_t next_answer_ = 0;
  std::function<MessageBoxAnswer(const ShownMessage&)> answerer_;
  ScriptedMessageBoxes* outer_;
};

}  // namespace volterna
