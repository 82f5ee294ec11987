/*
 * Rebuilds the field's text from a file's text by splitting it with SplitLines and appending
 * lineEnd after each line.
 */
#include "field/loaded_field_text.h"

#include <vector>

#include "circuit/text_lines.h"

namespace volterna {

std::string LoadedFieldText(std::string_view fileText, std::string_view lineEnd) {
  std::vector<std::string_view> lines = SplitLines(fileText);
  // An empty file is kept as one line, so the field gets a lone lineEnd.
  if (lines.empty()) lines.emplace_back();
  std::string field;
  field.reserve(fileText.size() + lines.size() * lineEnd.size());
  for (const std::string_view line : lines) field.append(line).append(lineEnd);
  return field;
}

}  // namespace volterna
