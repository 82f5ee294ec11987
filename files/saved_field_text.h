#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "circuit/circuit.h"

namespace volterna {

// The text of the circuit file that saving the input field writes: the
// field's text (lines separated by "\n") with its line breaks as CR LF, then
// one more CR LF, the minus signs and dashes as "-". It is written in
// Windows-1252.
QString CircuitFileText(const QString& fieldLines);

// What a calculation reads back from the file that saving the input field
// writes, and which of the field's characters each of its characters came
// from; so that what is found in the file can be shown in the field.
class SavedFieldText {
 public:
  explicit SavedFieldText(const QString& fieldLines);

  // The file's text as the calculation's file store hands it over (UTF-8).
  const std::string& Text() const { return text_; }

  // The field's characters [first, second), as positions in `fieldLines`,
  // that `columns` of `line` (from 1) of Text() came from. Empty where the
  // columns are: at the field's end for a line the text does not have.
  std::pair<int, int> FieldRange(int line, ColumnSpan columns) const;

 private:
  // The text read back, each character's source noted on the way.
  QString SaveAndMap(const QString& fieldLines);
  void NoteLineStarts(const QString& saved);

  std::string text_;
  int field_size_ = 0;
  // Where each line of Text() starts, in characters.
  std::vector<int> line_starts_;
  // For each character of Text(), the field's characters it came from.
  std::vector<std::pair<int, int>> sources_;
};

}  // namespace volterna
