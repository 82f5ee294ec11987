/*
 * Builds the checker's findings for a circuit text by running the calculation's own reader and
 * then walking the lines it took. On a read failure, CheckCircuitText warns about the lines before
 * the stop line and then adds the stop error. On a full read, it warns about every line and adds
 * the connection, extra-line and solve findings. All findings are then ordered by line and start
 * column. CalculationFails reads that list, and UnreadableFileFinding gives a finding for text
 * that never arrives.
 */
#include "check/circuit_check.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "check/connection_findings.h"
#include "check/field_findings.h"
#include "check/finding_sentences.h"
#include "check/solve_findings.h"
#include "circuit/rounding.h"
#include "circuit/text_lines.h"

namespace volterna {
namespace {

constexpr int kNodeCountLine = 2;
constexpr int kBranchCountLine = 4;
constexpr int kHeadLines = 6;

// The whole line without its blanks at either end; the code below treats begin == end as an empty
// line.
ColumnSpan TrimmedLine(const LineCharacters& line) {
  const auto [begin, end] = line.Trimmed(0, line.Size());
  return {begin, end};
}

// Severity stays at Finding's default, Warning; only StopFinding and the connection code set
// Error.
Finding Warning(FindingKind kind, int line, ColumnSpan columns, Complex value,
                std::string sentence) {
  Finding finding;
  finding.line = line;
  finding.columns = columns;
  finding.kind = kind;
  finding.value = value;
  finding.sentence = std::move(sentence);
  return finding;
}

void AddNodeCountFindings(const Circuit& circuit, std::string_view text,
                          std::vector<Finding>& findings) {
  const LineCharacters line(text);
  const FieldReading& reading = circuit.nodeCountReading;
  // The node count is not complex, so an uppercase J there is reported as plain ignored text.
  AddIgnoredTextFindings({kNodeCountLine, TrimmedLine(line), &reading, false,
                          FieldSubject(kNodeCountLine, std::nullopt)},
                         line, findings);
  if (circuit.nodeCount > kMaxNodes) {
    findings.push_back(Warning(FindingKind::NodesOverCapacity, kNodeCountLine, reading.number,
                               reading.value, NodesOverCapacitySentence(circuit.nodeCount)));
  }
}

void AddBranchCountFindings(const Circuit& circuit, std::string_view text,
                            std::vector<Finding>& findings) {
  const LineCharacters line(text);
  const FieldReading& reading = circuit.branchCountReading;
  const ColumnSpan columns = TrimmedLine(line);
  const std::string subject = FieldSubject(kBranchCountLine, std::nullopt);
  if (columns.begin == columns.end) {
    findings.push_back(Warning(FindingKind::NoNumber, kBranchCountLine, columns, reading.value,
                               NoNumberSentence(subject, true)));
  }
  AddIgnoredTextFindings({kBranchCountLine, columns, &reading, false, subject}, line, findings);
  const double count = reading.value.re;
  // A negative or fractional count is flagged. For example, 2.5 rounds half-even to 2, which
  // differs, so the sentence reports it with the number of branch lines actually read.
  if (count < 0 || count != RoundHalfEven(count)) {
    findings.push_back(Warning(FindingKind::NotWhole, kBranchCountLine, reading.number,
                               reading.value,
                               BranchCountNotWholeSentence(count, circuit.branchCount.lines)));
  }
  if (circuit.branchCount.Exceeds(kMaxBranches)) {
    findings.push_back(Warning(FindingKind::BranchesOverCapacity, kBranchCountLine, reading.number,
                               reading.value, BranchesOverCapacitySentence(count)));
  }
}

void AddBranchFindings(const Branch& branch, std::string_view text,
                       std::vector<Finding>& findings) {
  const LineCharacters line(text);
  // Walks each branch field by its enum index; only NodeA and NodeB are plain numbers, the others
  // are complex.
  for (int f = 0; f < kBranchFieldCount; ++f) {
    const auto field = static_cast<BranchField>(f);
    const bool complex = field != BranchField::NodeA && field != BranchField::NodeB;
    const FieldReading& reading = branch.Reading(field);
    const std::string subject = FieldSubject(branch.line, field);
    AddIgnoredTextFindings({branch.line, branch.Field(field), &reading, complex, subject}, line,
                           findings);
    // Node numbers must be whole: 2.5 rounds half-even to 2, so the warning says node 2 was taken.
    // The rounding is computed for complex fields too but only used for nodes.
    const double node = RoundHalfEven(reading.value.re);
    if (!complex && node != reading.value.re) {
      findings.push_back(Warning(FindingKind::NotWhole, branch.line, reading.number, reading.value,
                                 NodeNotWholeSentence(subject, reading.value.re, node)));
    }
  }
}

// The lines after the last branch line that hold a comma, as a branch line
// does: one finding from the first to the last, however many there are.
void AddLinesBeyondCount(const Circuit& circuit, const std::vector<std::string_view>& lines,
                         std::vector<Finding>& findings) {
  const int branchLines = circuit.branchCount.lines;
  int first = 0;
  int last = 0;
  int count = 0;
  for (int number = kHeadLines + branchLines + 1; number <= static_cast<int>(lines.size());
       ++number) {
    if (LineText(lines, number).find(',') == std::string_view::npos) continue;
    if (count++ == 0) first = number;
    last = number;
  }
  if (count == 0) return;
  // The span runs from the first line's trimmed start to the last line's trimmed end, read
  // together with lastLine.
  const ColumnSpan columns{TrimmedLine(LineCharacters(LineText(lines, first))).begin,
                           TrimmedLine(LineCharacters(LineText(lines, last))).end};
  Finding finding = Warning(FindingKind::LineBeyondCount, first, columns, {},
                            LinesBeyondCountSentence(first, last, count, branchLines));
  // lastLine stays 0 for a single line, as Finding expects.
  if (last != first) finding.lastLine = last;
  findings.push_back(std::move(finding));
}

// The warnings about every line the reading took in whole.
void AddReadLineFindings(const Circuit& circuit, int linesRead,
                         const std::vector<std::string_view>& lines,
                         std::vector<Finding>& findings) {
  if (linesRead >= kNodeCountLine) {
    AddNodeCountFindings(circuit, LineText(lines, kNodeCountLine), findings);
  }
  if (linesRead >= kBranchCountLine) {
    AddBranchCountFindings(circuit, LineText(lines, kBranchCountLine), findings);
  }
  for (const Branch& branch : circuit.branches) {
    AddBranchFindings(branch, LineText(lines, branch.line), findings);
  }
}

Finding StopFinding(const ReadFailure& failure, const std::vector<std::string_view>& lines) {
  Finding finding;
  finding.line = failure.line;
  finding.columns = failure.span;
  finding.severity = FindingSeverity::Error;
  finding.stop = failure.kind;
  finding.sentence = ReadStopSentence(failure, LineText(lines, failure.line));
  // For a non-whole node count the value comes from the partial circuit's node-count reading, the
  // one its sentence quotes; for any other stop it comes from the failure's own reading.
  finding.value = failure.kind == ReadFailureKind::NodeCountNotWhole
                      ? failure.partial.nodeCountReading.value
                      : failure.reading.value;
  return finding;
}

}  // namespace

const char* SeverityWord(FindingSeverity severity) {
  return severity == FindingSeverity::Error ? "gabim" : "kujdes";
}

std::vector<Finding> CheckCircuitText(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::variant<Circuit, ReadFailure> read = ReadCircuit(text);
  std::vector<Finding> findings;
  if (const auto* failure = std::get_if<ReadFailure>(&read)) {
    // Only lines before the stop line count as read whole; the stop line's problem is the single
    // error.
    AddReadLineFindings(failure->partial, failure->line - 1, lines, findings);
    findings.push_back(StopFinding(*failure, lines));
  } else {
    const Circuit& circuit = std::get<Circuit>(read);
    AddReadLineFindings(circuit, static_cast<int>(lines.size()), lines, findings);
    AddConnectionFindings(circuit, findings);
    AddLinesBeyondCount(circuit, lines, findings);
    AddSolveFindings(circuit, findings);
  }
  // stable_sort keeps findings with the same line and start column in the order they were added.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.columns.begin < b.columns.begin;
  });
  return findings;
}

bool CalculationFails(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
    // Over-capacity warnings also count as failures, since the calculation refuses such circuits
    // after its message.
    return f.severity == FindingSeverity::Error || f.kind == FindingKind::NodesOverCapacity ||
           f.kind == FindingKind::BranchesOverCapacity;
  });
}

Finding UnreadableFileFinding() {
  ReadFailure unreadable;
  // Only the kind is set; no text exists, so no lines are passed.
  unreadable.kind = ReadFailureKind::FileUnreadable;
  return StopFinding(unreadable, {});
}

}  // namespace volterna
