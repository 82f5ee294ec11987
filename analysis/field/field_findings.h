#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field/unicode_tables.h"

namespace volterna {

// A stretch of the field's characters [from, to) that a finding marks, in
// UTF-16 units: an error or a warning, with its sentence.
struct FieldMark {
  int from = 0;
  int to = 0;
  bool error = false;
  std::string sentence;
};

// What the checker finds in the file that saving the field writes, placed
// on the field's characters: the marks, and a line for each finding that
// tells it to a screen reader ("Rreshti 7, kujdes: ...").
struct FieldFindings {
  std::vector<FieldMark> marks;
  std::vector<std::string> description;
};

// The findings in the field's text (lines separated by "\n"). The field as
// it starts, or empty, has none: the student has not written yet.
FieldFindings FindingsInField(std::u16string_view fieldLines, const UnicodeTables& unicode);

}  // namespace volterna
