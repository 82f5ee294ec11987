#pragma once

#include <QObject>

namespace volterna {

class CircuitFiles;
class FileListBox;
class InputField;

// No typed circuit is lost without a word: before an action replaces or
// abandons the input field's text (a pick in the file list, a dropped file,
// closing the window, ending the program), a text that differs from the one
// on record is offered for saving. Texts are compared, not keystrokes: a
// letter typed and deleted again changes nothing, and where the texts agree
// the action goes on exactly as it did.
class UnsavedText : public QObject {
 public:
  // Guards the picks in `list` and the closing of `window`.
  UnsavedText(QWidget& window, CircuitFiles& files, const InputField& field, FileListBox& list);

  // True when the action may go on, the text being on record, saved now, or
  // given up by the user.
  bool MayLeaveInputField();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget& window_;
  CircuitFiles& files_;
  const InputField& field_;
};

}  // namespace volterna
