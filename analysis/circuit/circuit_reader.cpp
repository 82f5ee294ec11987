#include "circuit/circuit_reader.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "circuit/leading_number.h"
#include "circuit/rounding.h"
#include "circuit/text_lines.h"

namespace volterna {

ComplexScan ScanComplex(std::string_view field) {
  ComplexScan scan;
  scan.real = ScanLeadingNumber(field);
  scan.value.re = scan.real.value == 0 ? 0.0 : scan.real.value;

  // The first lowercase "j" or "i" is the imaginary unit.
  scan.unit = field.find_first_of("ji");
  if (scan.unit == std::string_view::npos) return scan;

  // Only a bare unit, with no number after it, means 1.
  const std::size_t after = scan.unit + 1;
  scan.magnitude = ScanLeadingNumber(field.substr(after));
  if (scan.magnitude.found) {
    scan.magnitude.begin += after;
    scan.magnitude.end += after;
  }
  const double magnitude = scan.magnitude.found ? scan.magnitude.value : 1.0;

  // The last "+" or "-" between the real part's characters (the
  // field's start when it begins with no number) and the unit.
  const std::size_t from = scan.real.found ? scan.real.end : 0;
  for (std::size_t p = from; p < scan.unit; ++p) {
    if (field[p] == '+' || field[p] == '-') scan.sign = p;
  }
  const bool negative = scan.sign != std::string_view::npos && field[scan.sign] == '-';
  const double im = negative ? -magnitude : magnitude;
  scan.value.im = im == 0 ? 0.0 : im;
  return scan;
}

Complex ReIm(std::string_view field) { return ScanComplex(field).value; }

namespace {

// Ends the reading: why, and the part of the line concerned; for a node
// number outside 1 ... N, how it was read.
struct Stop {
  ReadFailureKind kind;
  ColumnSpan span;
  FieldReading reading{};
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view DropLeadingBlanks(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  return text.substr(p);
}

// The column of byte `index` of `part`, a piece of `line`.
int ColumnOf(std::string_view line, std::string_view part, std::size_t index) {
  return CharacterCount(
      line.substr(0, static_cast<std::size_t>(part.data() - line.data()) + index));
}

// Where `part`, a piece of `line`, stands in it, without the blanks around it.
ColumnSpan SpanOf(std::string_view line, std::string_view part) {
  std::size_t begin = static_cast<std::size_t>(part.data() - line.data());
  std::size_t end = begin + part.size();
  while (begin < end && IsBlank(line[begin])) ++begin;
  while (end > begin && IsBlank(line[end - 1])) --end;
  return {CharacterCount(line.substr(0, begin)), CharacterCount(line.substr(0, end))};
}

ColumnSpan WholeLine(std::string_view line) { return {0, CharacterCount(line)}; }

// Where a number that `field`, a piece of `line`, holds stands in the line.
ColumnSpan NumberSpan(std::string_view line, std::string_view field, const NumberScan& number) {
  if (!number.found) return {};
  return {ColumnOf(line, field, number.begin), ColumnOf(line, field, number.end)};
}

// The one character at byte `index` of `field`, a piece of `line`.
ColumnSpan CharacterSpan(std::string_view line, std::string_view field, std::size_t index) {
  if (index == std::string_view::npos) return {};
  const int column = ColumnOf(line, field, index);
  return {column, column + 1};
}

int Saturated(double whole) {
  return whole >= kSaturatedCount ? kSaturatedCount : static_cast<int>(whole);
}

// The number `field`, a piece of `line`, begins with; one beyond double range
// stops the reading.
FieldReading NumberIn(std::string_view line, std::string_view field, ColumnSpan span) {
  try {
    const NumberScan number = ScanLeadingNumber(field);
    FieldReading reading;
    reading.value.re = number.value;
    reading.number = NumberSpan(line, field, number);
    return reading;
  } catch (const std::range_error&) {
    throw Stop{ReadFailureKind::NumberTooLarge, span};
  }
}

FieldReading ComplexIn(std::string_view line, std::string_view field, ColumnSpan span) {
  try {
    const ComplexScan scan = ScanComplex(field);
    FieldReading reading;
    reading.value = scan.value;
    reading.number = NumberSpan(line, field, scan.real);
    reading.sign = CharacterSpan(line, field, scan.sign);
    reading.unit = CharacterSpan(line, field, scan.unit);
    reading.magnitude = NumberSpan(line, field, scan.magnitude);
    return reading;
  } catch (const std::range_error&) {
    throw Stop{ReadFailureKind::NumberTooLarge, span};
  }
}

// The whole part that a branch count asks for, and whether it goes beyond.
BranchCount BranchCountOf(double count) {
  BranchCount branches;
  if (count >= 1) branches.lines = Saturated(std::floor(count));
  branches.fraction = count > branches.lines;
  return branches;
}

// Y = 1 / (R + jX) = (R - jX) / (R² + X²), each part divided on its own.
Complex Admittance(Complex z, ColumnSpan span) {
  if (z.re == 0 && z.im == 0) throw Stop{ReadFailureKind::ZeroImpedance, span};
  const double d = z.re * z.re + z.im * z.im;
  if (d == 0 || !std::isfinite(d)) throw Stop{ReadFailureKind::AdmittanceOutOfRange, span};
  const Complex y{z.re / d, -z.im / d};
  if (!std::isfinite(y.re) || !std::isfinite(y.im)) {
    throw Stop{ReadFailureKind::AdmittanceOutOfRange, span};
  }
  return y;
}

// A branch line taken apart field by field, each up to its comma.
class BranchFields {
 public:
  explicit BranchFields(std::string_view line) : line_(line), rest_(line) {}

  // The next field; without a comma to end it the reading stops there.
  std::string_view Next() {
    const std::size_t comma = rest_.find(',');
    if (comma == std::string_view::npos) {
      throw Stop{ReadFailureKind::TooFewCommas, SpanOf(line_, rest_)};
    }
    const std::string_view field = rest_.substr(0, comma);
    rest_.remove_prefix(comma + 1);
    return field;
  }
  void DropLeadingBlanks() { rest_ = volterna::DropLeadingBlanks(rest_); }
  // The last field: everything after the fourth comma, commas included.
  std::string_view Rest() const { return rest_; }
  ColumnSpan Span(std::string_view field) const { return SpanOf(line_, field); }

 private:
  std::string_view line_;
  std::string_view rest_;
};

class CircuitReading {
 public:
  explicit CircuitReading(std::string_view text) : lines_(SplitLines(text)) {}

  void ReadAll() {
    NextLine();
    ReadNodeCount(NextLine());
    NextLine();
    const std::string_view countLine = NextLine();
    circuit.branchCountReading = NumberIn(countLine, countLine, WholeLine(countLine));
    circuit.branchCount = BranchCountOf(circuit.branchCountReading.value.re);
    NextLine();
    NextLine();
    for (int k = 1; k <= circuit.branchCount.lines; ++k) ReadBranch(k, NextLine());
  }

  // The line being read, from 1, and on a branch line the field.
  int line = 0;
  std::optional<BranchField> field;
  Circuit circuit;

 private:
  std::string_view NextLine() {
    ++line;
    if (static_cast<std::size_t>(line) > lines_.size()) {
      throw Stop{ReadFailureKind::TextEndsEarly, {}};
    }
    return lines_[static_cast<std::size_t>(line) - 1];
  }

  // A whole number, at least 1; node numbers are checked against it as read.
  void ReadNodeCount(std::string_view text) {
    circuit.nodeCountReading = NumberIn(text, text, WholeLine(text));
    nodeCount_ = circuit.nodeCountReading.value.re;
    if (nodeCount_ < 1 || RoundHalfEven(nodeCount_) != nodeCount_) {
      throw Stop{ReadFailureKind::NodeCountNotWhole, WholeLine(text)};
    }
    circuit.nodeCount = Saturated(nodeCount_);
  }

  // A node number must round to 1 ... N.
  NodeNumber Node(const FieldReading& reading, ColumnSpan span) const {
    const double asRead = reading.value.re;
    const double node = RoundHalfEven(asRead);
    if (node < 1 || node > nodeCount_) throw Stop{ReadFailureKind::NodeOutOfRange, span, reading};
    return {asRead, Saturated(node)};
  }

  void ReadBranch(int k, std::string_view text) {
    if (text.find_first_of("ji") != std::string_view::npos) circuit.kind = CircuitKind::AC;
    Branch branch;
    branch.line = line;
    BranchFields fields(text);
    // The field is known before its comma is looked for, and its place kept
    // before its value is read, so that a failure can point at it.
    const auto next = [&](BranchField which) {
      field = which;
      return fields.Next();
    };
    const auto place = [&](BranchField which, std::string_view part) {
      return branch.Field(which) = fields.Span(part);
    };
    const auto node = [&](BranchField which, std::string_view part, ColumnSpan span) {
      branch.Reading(which) = NumberIn(text, part, span);
      return Node(branch.Reading(which), span);
    };
    const auto complex = [&](BranchField which, std::string_view part) {
      branch.Reading(which) = ComplexIn(text, part, place(which, part));
      return branch.Reading(which).value;
    };

    const std::string_view nodeA = next(BranchField::NodeA);
    const ColumnSpan a = place(BranchField::NodeA, nodeA);
    if (k > kMaxBranches) throw Stop{ReadFailureKind::BranchBeyondCapacity, a};
    branch.a = node(BranchField::NodeA, nodeA, a);

    const std::string_view nodeB = next(BranchField::NodeB);
    branch.b = node(BranchField::NodeB, nodeB, place(BranchField::NodeB, nodeB));
    fields.DropLeadingBlanks();

    branch.impedance = complex(BranchField::Impedance, next(BranchField::Impedance));
    branch.emf = complex(BranchField::Emf, DropLeadingBlanks(next(BranchField::Emf)));
    field = BranchField::Source;
    branch.source = complex(BranchField::Source, DropLeadingBlanks(fields.Rest()));

    field = BranchField::Impedance;
    branch.admittance = Admittance(branch.impedance, branch.Field(BranchField::Impedance));
    circuit.branches.push_back(branch);
  }

  std::vector<std::string_view> lines_;
  double nodeCount_ = 0;
};

}  // namespace

std::variant<Circuit, ReadFailure> ReadCircuit(std::string_view text) {
  CircuitReading reading(text);
  try {
    reading.ReadAll();
  } catch (const Stop& stop) {
    return ReadFailure{reading.line,  stop.kind,    stop.span,
                       reading.field, stop.reading, std::move(reading.circuit)};
  }
  return std::move(reading.circuit);
}

}  // namespace volterna
