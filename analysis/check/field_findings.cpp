/*
 * Finds the text inside a field that the reader passed over and turns each run of it into a
 * warning. IgnoredRuns walks the field's columns and skips blanks and any column that falls in the
 * number, sign, unit or magnitude span. It collects each remaining run. AddIgnoredTextFindings
 * then decides which kind of warning each run becomes.
 */
#include "check/field_findings.h"

#include <utility>

#include "check/finding_sentences.h"

namespace volterna {
namespace {

// Half-open: begin is inside the span, end is not.
bool Within(ColumnSpan span, int column) { return span.begin <= column && column < span.end; }

// Whether the reader took the character at `column` into the field's value.
bool Taken(const FieldReading& reading, int column) {
  return Within(reading.number, column) || Within(reading.sign, column) ||
         Within(reading.unit, column) || Within(reading.magnitude, column);
}

// The runs of characters the reader passed over, each without the blanks at
// its ends.
std::vector<ColumnSpan> IgnoredRuns(const ReadField& field, const LineCharacters& line) {
  std::vector<ColumnSpan> runs;
  int column = field.columns.begin;
  while (column < field.columns.end) {
    if (Taken(*field.reading, column) || line.IsBlank(column)) {
      ++column;
      continue;
    }
    const int begin = column;
    // last tracks the final non-blank column so a run ends before its trailing blanks; columns 5
    // to 8 holding "x y " give the run [5, 8).
    int last = column;
    for (; column < field.columns.end && !Taken(*field.reading, column); ++column) {
      if (!line.IsBlank(column)) last = column;
    }
    runs.push_back({begin, last + 1});
  }
  return runs;
}

bool HoldsUppercaseJ(ColumnSpan run, const LineCharacters& line) {
  for (int column = run.begin; column < run.end; ++column) {
    if (line.Is(column, 'J')) return true;
  }
  return false;
}

}  // namespace

void AddIgnoredTextFindings(const ReadField& field, const LineCharacters& line,
                            std::vector<Finding>& findings) {
  const FieldReading& reading = *field.reading;
  // A field that took neither a number nor a unit reads as 0, so its ignored runs are reported as
  // no number.
  const bool nothingTaken = !reading.HasNumber() && !reading.HasUnit();
  for (const ColumnSpan run : IgnoredRuns(field, line)) {
    Finding finding;
    finding.line = field.line;
    finding.columns = run;
    finding.value = reading.value;
    // The kinds are tried in order: an uppercase J in a complex field, then a field that took
    // nothing, else plain ignored text. Each run gets exactly one kind.
    if (field.complex && HoldsUppercaseJ(run, line)) {
      finding.kind = FindingKind::UppercaseJ;
      finding.sentence = UppercaseJSentence(field.subject, reading.value);
    } else if (nothingTaken) {
      finding.kind = FindingKind::NoNumber;
      finding.sentence = NoNumberSentence(field.subject, false);
    } else {
      finding.kind = FindingKind::IgnoredText;
      finding.sentence = IgnoredTextSentence(field.subject, reading.value, field.complex,
                                             line.Text(run.begin, run.end));
    }
    findings.push_back(std::move(finding));
  }
}

}  // namespace volterna
