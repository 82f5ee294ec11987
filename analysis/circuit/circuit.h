#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

#include "circuit/complex_value.h"

namespace volterna {

// The capacity of the calculation: a circuit may have at most this many
// nodes and branches.
inline constexpr int kMaxNodes = 20;
inline constexpr int kMaxBranches = 30;

// A count or number beyond int's range is held as this: it can only fail the
// capacity test.
inline constexpr int kSaturatedCount = std::numeric_limits<int>::max();

enum class CircuitKind { DC, AC };

// A stretch of characters [begin, end) within one line of the circuit file,
// counted from 0 in characters (code points), as a text field counts them.
struct ColumnSpan {
  int begin = 0;
  int end = 0;
  bool operator==(const ColumnSpan&) const = default;
};

// How the reader read one field: the value it took and where the characters
// it took from stand. Whatever else the field holds, blanks aside, is
// ignored. A span is empty where the field has no such part.
struct FieldReading {
  // A complex field's value; a count or a node number is its real part.
  Complex value;
  // The number the field begins with, blanks within it included.
  ColumnSpan number;
  // In a complex field: the imaginary unit ("j" or "i"), the sign before it
  // that the imaginary part takes, and the magnitude after it.
  ColumnSpan sign;
  ColumnSpan unit;
  ColumnSpan magnitude;
  bool HasNumber() const { return number.end > number.begin; }
  bool HasUnit() const { return unit.end > unit.begin; }
};

// A node number of a branch line: as read (it need not be whole; the report
// writes it so) and the node it names, rounded to the nearest whole number
// with halves to the even neighbour (2.5 names node 2), saturated.
struct NodeNumber {
  double asRead = 0;
  int node = 0;
};

// The five fields of a branch line, in their order.
enum class BranchField { NodeA, NodeB, Impedance, Emf, Source };
inline constexpr int kBranchFieldCount = 5;

// A generalized branch between nodes A and B: an impedance R + jX in series
// with an EMF E, and a current source J in parallel with both.
struct Branch {
  NodeNumber a;
  NodeNumber b;
  Complex impedance;   // R + jX as read
  Complex admittance;  // Y = 1 / (R + jX)
  Complex emf;         // E, driving current from A towards B
  Complex source;      // J, delivering its current from A towards B

  // Where the branch stands in the circuit file: its line (from 1) and each
  // field as typed, without the blanks around it.
  int line = 0;
  std::array<ColumnSpan, kBranchFieldCount> fields{};
  ColumnSpan Field(BranchField field) const { return fields[static_cast<std::size_t>(field)]; }
  ColumnSpan& Field(BranchField field) { return fields[static_cast<std::size_t>(field)]; }
  // How each field was read.
  std::array<FieldReading, kBranchFieldCount> readings{};
  const FieldReading& Reading(BranchField field) const {
    return readings[static_cast<std::size_t>(field)];
  }
  FieldReading& Reading(BranchField field) { return readings[static_cast<std::size_t>(field)]; }
};

// The branch count as the file announces it, which need not be whole: the
// branch lines it asks for (its whole part; none for a count below 1;
// saturated) and whether the count lies above that whole part. A count of
// 30.5 asks for 30 lines and still exceeds a capacity of 30.
struct BranchCount {
  int lines = 0;
  bool fraction = false;
  bool Exceeds(int capacity) const { return lines > capacity || (lines == capacity && fraction); }
};

// A circuit as read from its file. Nodes are numbered 1 ... nodeCount, the
// last being the reference (ground).
struct Circuit {
  // N: a whole number of at least 1, saturated.
  int nodeCount = 0;
  BranchCount branchCount;
  // AC when a branch line holds a lowercase "j" or "i".
  CircuitKind kind = CircuitKind::DC;
  // Branch k at index k - 1, in the order of their lines.
  std::vector<Branch> branches;
  // How the count lines were read: the node count in line 2 (kept also when
  // it is refused) and the branch count in line 4.
  FieldReading nodeCountReading;
  FieldReading branchCountReading;
};

}  // namespace volterna
