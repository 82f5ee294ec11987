#include "circuit_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "leading_number.h"
#include "model_index.h"
#include "text_lines.h"

namespace volterna {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of sign, integer digits, fraction digits and decimal exponent.
double NumberValue(bool negative, const std::string& whole, const std::string& fraction,
                   long long exponent) {
  // Where the first non-zero digit stands decides the order of magnitude
  // before any conversion, so absurd exponents cannot mislead from_chars.
  long long magnitude = 0;
  bool nonZero = false;
  for (std::size_t p = 0; p < whole.size(); ++p) {
    if (whole[p] != '0') {
      magnitude = static_cast<long long>(whole.size() - p) - 1;
      nonZero = true;
      break;
    }
  }
  if (!nonZero) {
    for (std::size_t q = 0; q < fraction.size(); ++q) {
      if (fraction[q] != '0') {
        magnitude = -static_cast<long long>(q) - 1;
        nonZero = true;
        break;
      }
    }
  }
  if (!nonZero) return 0.0;
  magnitude += exponent;
  if (magnitude > 400) throw std::range_error("a number too large for double precision");
  if (magnitude < -400) return 0.0;

  std::string text = whole.empty() ? std::string("0") : whole;
  text += '.';
  text += fraction;
  text += 'e';
  text += std::to_string(exponent);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (magnitude > 0) throw std::range_error("a number too large for double precision");
    return 0.0;
  }
  if (result.ec != std::errc() || !std::isfinite(value)) {
    throw std::range_error("a number too large for double precision");
  }
  return negative ? -value : value;
}

}  // namespace

NumberScan ScanLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  const auto skip = [&] {
    while (i < text.size() && IsSkipped(text[i])) ++i;
  };

  NumberScan scan;
  bool negative = false;
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  std::string whole;
  std::string fraction;
  bool point = false;
  std::size_t end = 0;
  for (;;) {
    skip();
    if (i >= text.size()) break;
    const char c = text[i];
    if (IsDigit(c)) {
      (point ? fraction : whole) += c;
      ++i;
      end = i;
    } else if (c == '.' && !point) {
      point = true;
      ++i;
      end = i;
    } else {
      break;
    }
  }
  if (whole.empty() && fraction.empty()) return scan;  // no number: 0

  // Optional exponent, taken only when at least one digit follows.
  long long exponent = 0;
  {
    std::size_t j = end;
    i = j;
    skip();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
      ++i;
      skip();
      bool negativeExponent = false;
      if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativeExponent = text[i] == '-';
        ++i;
      }
      bool digits = false;
      long long value = 0;
      for (;;) {
        skip();
        if (i >= text.size() || !IsDigit(text[i])) break;
        if (value < 1'000'000'000) value = value * 10 + (text[i] - '0');
        digits = true;
        ++i;
        j = i;
      }
      if (digits) {
        exponent = negativeExponent ? -value : value;
        end = j;
      }
    }
  }

  scan.found = true;
  scan.end = end;
  scan.value = NumberValue(negative, whole, fraction, exponent);
  return scan;
}

double LeadingNumber(std::string_view text) { return ScanLeadingNumber(text).value; }

ComplexParts ReIm(std::string_view field) {
  ComplexParts parts;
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

struct ReadFailure {};

std::string_view DropLeadingBlanks(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && text[p] == ' ') ++p;
  return text.substr(p);
}

// The part of `rest` before its first comma; `rest` then starts after it.
std::string_view TakeField(std::string_view& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) throw ReadFailure{};
  const std::string_view field = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return field;
}

void CheckNodeNumber(double node, double nodeCount) {
  // A node must round to 1 ... NodeCount.
  if (!std::isfinite(node)) throw ReadFailure{};
  const double rounded = RoundHalfEven(node);
  if (rounded < 1 || rounded > nodeCount) throw ReadFailure{};
}

void ReadBranch(CircuitModel& model, int k, std::string_view s) {
  if (s.find_first_of("ji") != std::string_view::npos) model.CircuitKind = "AC";

  std::string_view rest = s;
  const std::string_view nodeA = TakeField(rest);
  if (k > kLastBranchIndex) throw ReadFailure{};  // a 31st branch has no place
  model.NodeA[k] = LeadingNumber(nodeA);
  CheckNodeNumber(model.NodeA[k], model.NodeCount);

  const std::string_view nodeB = TakeField(rest);
  model.NodeB[k] = LeadingNumber(nodeB);
  CheckNodeNumber(model.NodeB[k], model.NodeCount);
  rest = DropLeadingBlanks(rest);

  const ComplexParts z = ReIm(TakeField(rest));
  model.Zre[k] = z.re;
  model.Zim[k] = z.im;

  const ComplexParts e = ReIm(DropLeadingBlanks(TakeField(rest)));
  model.Ere[k] = e.re;
  model.Eim[k] = e.im;

  const ComplexParts j = ReIm(DropLeadingBlanks(rest));
  model.Jre[k] = j.re;
  model.Jim[k] = j.im;

  // The impedance becomes its admittance in place.
  const double r = model.Zre[k];
  const double x = model.Zim[k];
  const double d = r * r + x * x;
  if (d == 0 || !std::isfinite(d)) throw ReadFailure{};
  const double g = r / d;
  if (!std::isfinite(g)) throw ReadFailure{};
  model.Zre[k] = g;
  const double b = -x / d;
  if (!std::isfinite(b)) throw ReadFailure{};
  model.Zim[k] = b;
}

void ReadLines(CircuitModel& model, CalculationHost& host, TextFileStore& files) {
  const std::optional<std::string> text = files.ReadText(host.CircuitFileCaption());
  if (!text) throw ReadFailure{};
  const std::vector<std::string_view> lines = SplitLines(*text);
  // Counts the line being read, so that a failure leaves where it stopped.
  int& line = model.ReadStopLine;
  const auto readLine = [&]() -> std::string_view {
    ++line;
    if (static_cast<std::size_t>(line) > lines.size()) throw ReadFailure{};
    return lines[static_cast<std::size_t>(line) - 1];
  };

  readLine();
  model.NodeCount = LeadingNumber(readLine());
  // A node count must be a whole number, at least 1.
  if (model.NodeCount < 1 || RoundHalfEven(model.NodeCount) != model.NodeCount) {
    throw ReadFailure{};
  }
  readLine();
  model.BranchCount = LeadingNumber(readLine());
  readLine();
  readLine();

  for (int k = 1; k <= model.BranchCount; ++k) {
    ReadBranch(model, k, readLine());
  }
}

}  // namespace

void ReadCircuitFile(CircuitModel& model, CalculationHost& host, TextFileStore& files) {
  model.ReadStopLine = 0;
  try {
    ReadLines(model, host, files);
    model.ReadStopLine = 0;
    model.ReadStatus = "OK";
    return;
  } catch (...) {
    // Every failure of the reading ends here (the reader's trap).
  }
  host.ShowMessage("GABIM në strukturen e të dhënave në skedarin " + host.CircuitFileCaption(),
                   MessageIcon::Warning);
  host.ClearPrintedText();
  host.FocusInputField();
  model.ReadStatus = "NotOK";
}

}  // namespace volterna
