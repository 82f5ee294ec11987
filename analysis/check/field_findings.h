#pragma once

#include <string>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/circuit.h"
#include "circuit/text_lines.h"

namespace volterna {

// One field of a line as the reader read it, and what it is.
struct ReadField {
  int line = 0;
  // The field's characters, without the blanks around it.
  ColumnSpan columns;
  const FieldReading* reading = nullptr;
  // A complex field has an imaginary unit; a count or a node number has not.
  bool complex = false;
  // The field in a sentence: "Numri i degëve", "Impedanca e degës 3".
  std::string subject;
};

// The warnings about text in a field that the reading passes over: each run
// of such text, blanks at its ends left out, is one finding. In a complex
// field a run with an uppercase "J" says that "J" is no imaginary unit, and a
// field with neither a number nor a unit says that it reads as 0.
void AddIgnoredTextFindings(const ReadField& field, const LineCharacters& line,
                            std::vector<Finding>& findings);

}  // namespace volterna
