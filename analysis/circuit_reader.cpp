#include "circuit_reader.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "leading_number.h"
#include "model_index.h"
#include "text_lines.h"

namespace volterna {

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

// A node must round to 1 ... NodeCount.
double NodeNumber(std::string_view field, double nodeCount) {
  const double node = LeadingNumber(field);
  if (!RoundsInto(node, 1, nodeCount)) throw ReadFailure{};
  return node;
}

void ReadBranch(CircuitModel& model, int k, std::string_view s) {
  if (s.find_first_of("ji") != std::string_view::npos) model.CircuitKind = "AC";

  std::string_view rest = s;
  const std::string_view nodeA = TakeField(rest);
  if (k > kLastBranchIndex) throw ReadFailure{};  // a 31st branch has no place
  model.NodeA[k] = NodeNumber(nodeA, model.NodeCount);

  model.NodeB[k] = NodeNumber(TakeField(rest), model.NodeCount);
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

void ReadLines(CircuitModel& model, const std::string& path, TextFileStore& files) {
  const std::optional<std::string> text = files.ReadText(path);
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

void ReadCircuitFile(CircuitModel& model, const std::string& path, CalculationHost& host,
                     TextFileStore& files) {
  model.ReadStopLine = 0;
  // A file that cannot be read, breaks the line layout or holds a number
  // beyond double range is malformed; anything else is a fault of the
  // program and is not dressed up as one.
  try {
    ReadLines(model, path, files);
    model.ReadStopLine = 0;
    model.ReadStatus = "OK";
    return;
  } catch (const ReadFailure&) {
  } catch (const std::range_error&) {
  }
  host.ShowMessage("GABIM në strukturen e të dhënave në skedarin " + path, MessageIcon::Warning);
  host.ClearPrintedText();
  host.FocusInputField();
  model.ReadStatus = "NotOK";
}

}  // namespace volterna
