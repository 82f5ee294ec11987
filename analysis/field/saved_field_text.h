#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circuit/circuit.h"
#include "field/unicode_tables.h"

namespace volterna {

// The minus sign and the dashes (U+2212, U+2010 to U+2015, U+FE63, U+FF0D):
// text pasted from documents carries them where a minus is meant, and
// saving writes them as "-".
bool IsMinusOrDash(char16_t c);

// The text of the circuit file that saving the input field writes, before
// its code page: the field's text (lines separated by "\n") with its line
// breaks as CR LF, then one more CR LF, the minus signs and dashes as "-".
std::u16string CircuitFileText(std::u16string_view fieldLines);

// What a calculation reads back from the file that saving the input field
// writes, and which of the field's characters each of its characters came
// from; so that what is found in the file can be shown in the field.
// Positions in the field count UTF-16 units, as both windows' fields do.
class SavedFieldText {
 public:
  SavedFieldText(std::u16string_view fieldLines, const UnicodeTables& unicode);

  // The file's text as the calculation's file store hands it over (UTF-8).
  const std::string& Text() const { return text_; }

  // The field's characters [first, second) that `columns` of `line` (from
  // 1) of Text() came from. Empty where the columns are: at the field's end
  // for a line the text does not have.
  std::pair<int, int> FieldRange(int line, ColumnSpan columns) const;

 private:
  // The text read back, each character's source noted on the way.
  std::u16string SaveAndMap(std::u16string_view fieldLines, const UnicodeTables& unicode);
  void NoteLineStarts(std::u16string_view saved);

  std::string text_;
  int field_size_ = 0;
  // Where each line of Text() starts, in characters.
  std::vector<int> line_starts_;
  // For each character of Text(), the field's characters it came from.
  std::vector<std::pair<int, int>> sources_;
};

}  // namespace volterna
