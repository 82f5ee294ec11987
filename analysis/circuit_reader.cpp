#include "circuit_reader.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "leading_number.h"
#include "rounding.h"
#include "text_lines.h"

namespace volterna {

Complex ReIm(std::string_view field) {
  Complex parts;
  const NumberScan real = ScanLeadingNumber(field);
  parts.re = real.value == 0 ? 0.0 : real.value;

  // The first lowercase "j" or "i" is the imaginary unit.
  const std::size_t unit = field.find_first_of("ji");
  if (unit == std::string_view::npos) return parts;

  // Only a bare unit, with no number after it, means 1.
  const NumberScan after = ScanLeadingNumber(field.substr(unit + 1));
  const double magnitude = after.found ? after.value : 1.0;

  // The last "+" or "-" between the real part's characters (the
  // field's start when it begins with no number) and the unit.
  const std::size_t from = real.found ? real.end : 0;
  bool negative = false;
  for (std::size_t p = from; p < unit; ++p) {
    if (field[p] == '+') negative = false;
    if (field[p] == '-') negative = true;
  }
  const double im = negative ? -magnitude : magnitude;
  parts.im = im == 0 ? 0.0 : im;
  return parts;
}

namespace {

// Ends the reading: why, and the part of the line concerned.
struct Stop {
  ReadFailureKind kind;
  ColumnSpan span;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view DropLeadingBlanks(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  return text.substr(p);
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

int Saturated(double whole) {
  return whole >= kSaturatedCount ? kSaturatedCount : static_cast<int>(whole);
}

// The number a text begins with; one beyond double range stops the reading.
double NumberIn(std::string_view text, ColumnSpan span) {
  try {
    return LeadingNumber(text);
  } catch (const std::range_error&) {
    throw Stop{ReadFailureKind::NumberTooLarge, span};
  }
}

Complex ComplexIn(std::string_view field, ColumnSpan span) {
  try {
    return ReIm(field);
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
    circuit.branchCount = BranchCountOf(NumberIn(countLine, WholeLine(countLine)));
    NextLine();
    NextLine();
    for (int k = 1; k <= circuit.branchCount.lines; ++k) ReadBranch(k, NextLine());
  }

  // The line being read, from 1.
  int line = 0;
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
    nodeCount_ = NumberIn(text, WholeLine(text));
    if (nodeCount_ < 1 || RoundHalfEven(nodeCount_) != nodeCount_) {
      throw Stop{ReadFailureKind::NodeCountNotWhole, WholeLine(text)};
    }
    circuit.nodeCount = Saturated(nodeCount_);
  }

  // A node number must round to 1 ... N.
  NodeNumber Node(std::string_view field, ColumnSpan span) const {
    const double asRead = NumberIn(field, span);
    const double node = RoundHalfEven(asRead);
    if (node < 1 || node > nodeCount_) throw Stop{ReadFailureKind::NodeOutOfRange, span};
    return {asRead, Saturated(node)};
  }

  void ReadBranch(int k, std::string_view text) {
    if (text.find_first_of("ji") != std::string_view::npos) circuit.kind = CircuitKind::AC;
    Branch branch;
    branch.line = line;
    BranchFields fields(text);
    // Each field's place is kept before its value is read, so that a
    // failure can point at it.
    const auto place = [&](BranchField which, std::string_view field) {
      return branch.Field(which) = fields.Span(field);
    };

    const std::string_view nodeA = fields.Next();
    const ColumnSpan a = place(BranchField::NodeA, nodeA);
    if (k > kMaxBranches) throw Stop{ReadFailureKind::BranchBeyondCapacity, a};
    branch.a = Node(nodeA, a);

    const std::string_view nodeB = fields.Next();
    branch.b = Node(nodeB, place(BranchField::NodeB, nodeB));
    fields.DropLeadingBlanks();

    const std::string_view impedance = fields.Next();
    const ColumnSpan z = place(BranchField::Impedance, impedance);
    branch.impedance = ComplexIn(impedance, z);

    const std::string_view emf = DropLeadingBlanks(fields.Next());
    branch.emf = ComplexIn(emf, place(BranchField::Emf, emf));

    const std::string_view source = DropLeadingBlanks(fields.Rest());
    branch.source = ComplexIn(source, place(BranchField::Source, source));

    branch.admittance = Admittance(branch.impedance, z);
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
    return ReadFailure{reading.line, stop.kind, stop.span, std::move(reading.circuit)};
  }
  return std::move(reading.circuit);
}

}  // namespace volterna
