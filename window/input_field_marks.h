#pragma once

#include <QObject>

namespace volterna {

class InputField;
class TextMarks;

// The input field's marks: as the text changes, what a calculation would
// make of the file that saving it writes is marked on the characters
// concerned, errors in red and warnings in orange, each with its sentence.
// The text, its undo history and the cursor stay as they are.
class InputFieldMarks : public QObject {
 public:
  InputFieldMarks(QWidget& window, const InputField& field);

 private:
  void MarkInputFieldFindings();

  const InputField& field_;
  TextMarks* marks_ = nullptr;
};

}  // namespace volterna
