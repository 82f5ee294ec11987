#include "field/field_findings.h"

#include <algorithm>
#include <string>
#include <utility>

#include "check/circuit_check.h"
#include "circuit/control_characters.h"
#include "field/field_design_text.h"
#include "field/saved_field_text.h"
#include "field/utf16_text.h"

namespace volterna {
namespace {

// A finding on an empty or missing line has no character of its own: it is
// marked on the last character before it (the end of the line above), or
// else on the first one after it; a field of line breaks alone has none.
std::pair<int, int> VisibleRange(std::u16string_view lines, std::pair<int, int> range) {
  if (range.first < range.second) return range;
  const int size = static_cast<int>(lines.size());
  for (int c = std::min(range.first, size) - 1; c >= 0; --c) {
    if (lines[static_cast<std::size_t>(c)] != u'\n') return {c, c + 1};
  }
  for (int c = range.first; c < size; ++c) {
    if (lines[static_cast<std::size_t>(c)] != u'\n') return {c, c + 1};
  }
  return range;
}

// The field's characters of each stretch a finding tells: one for a
// finding over several lines, from its columns' begin in its first line to
// their end in its last; and one for each further place.
std::vector<std::pair<int, int>> FieldRanges(const SavedFieldText& saved, const Finding& finding) {
  std::pair<int, int> range = saved.FieldRange(finding.line, finding.columns);
  if (finding.lastLine > 0) {
    range.second = saved.FieldRange(finding.lastLine, {0, finding.columns.end}).second;
  }
  std::vector<std::pair<int, int>> ranges = {range};
  for (const LineSpan& place : finding.alsoAt) {
    ranges.push_back(saved.FieldRange(place.line, place.columns));
  }
  return ranges;
}

}  // namespace

FieldFindings FindingsInField(std::u16string_view fieldLines, const UnicodeTables& unicode) {
  FieldFindings findings;
  if (fieldLines.empty() || fieldLines == Utf16Of(FieldStartText())) return findings;
  const SavedFieldText saved(fieldLines, unicode);
  for (const Finding& finding : CheckCircuitText(saved.Text())) {
    const bool error = finding.severity == FindingSeverity::Error;
    const std::string sentence = WithControlCharactersShown(finding.sentence);
    for (const std::pair<int, int>& range : FieldRanges(saved, finding)) {
      const auto [from, to] = VisibleRange(fieldLines, range);
      if (from < to) findings.marks.push_back({from, to, error, sentence});
    }
    findings.description.push_back("Rreshti " + std::to_string(finding.line) + ", " +
                                   SeverityWord(finding.severity) + ": " + sentence);
  }
  return findings;
}

}  // namespace volterna
