#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "circuit/leading_number.h"

namespace volterna {

// ReIm with the places of what it read, as indexes into the field.
struct ComplexScan {
  Complex value;
  // The real part's number.
  NumberScan real;
  // The imaginary unit, the sign before it that the imaginary part takes, and
  // the number after it (indexes into the field); npos and nothing where the
  // field has none.
  std::size_t unit = std::string_view::npos;
  std::size_t sign = std::string_view::npos;
  NumberScan magnitude;
};

// Splits one complex field such as "15 + j3" or "-j4". Throws
// std::range_error for a number beyond double range.
ComplexScan ScanComplex(std::string_view field);
Complex ReIm(std::string_view field);

// Why the reading of a circuit file stopped.
enum class ReadFailureKind {
  FileUnreadable,        // there is no text to read
  TextEndsEarly,         // fewer lines than the counts announce
  NodeCountNotWhole,     // the node count is not a whole number of at least 1
  TooFewCommas,          // a branch line with fewer than four commas
  BranchBeyondCapacity,  // a 31st branch line
  NodeOutOfRange,        // a node number that does not round to 1 ... N
  ZeroImpedance,         // R = 0 and X = 0
  NumberTooLarge,        // a number beyond double range
  AdmittanceOutOfRange,  // 1 / (R + jX) cannot be computed in double range
};

// Where and why the reading stopped, with what was read up to there.
struct ReadFailure {
  // The line (from 1) being read; for a text that ends early the first
  // missing line; 0 when there is no text.
  int line = 0;
  ReadFailureKind kind = ReadFailureKind::FileUnreadable;
  // The field being read within that line, or the whole line where no field
  // applies (empty for a missing line). A field that lacks its comma runs to
  // the line's end.
  ColumnSpan span;
  // On a branch line, the field being read.
  std::optional<BranchField> field;
  // For a node number outside 1 ... N, how it was read.
  FieldReading reading;
  // The counts and the branches read completely before the stop.
  Circuit partial;
};

// Reads a circuit file's text (lines ended by CR LF, a lone CR or a lone LF):
// the node count in line 2, the branch count in line 4, and from line 7 one
// branch per line, as many as the branch count asks for. Lines 1, 3, 5 and 6
// and everything after the last branch line are ignored.
std::variant<Circuit, ReadFailure> ReadCircuit(std::string_view text);

}  // namespace volterna
