#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"

namespace volterna {

// What the drawing of a circuit is made from: the circuit as read, with
// every value's text as it was typed, and, after a calculation, its results.
// Filled by whoever read the text; the drawing reads nothing else.

// One of the three complex fields of a branch line.
struct SchematicField {
  Complex value;
  std::string text;  // as typed, without the blanks around it (UTF-8)

  // An absent element is written as 0.
  bool Present() const { return value.re != 0 || value.im != 0; }
};

struct SchematicBranch {
  int number = 0;  // its place among the branch lines, from 1
  int line = 0;    // the line of the text it was read from, from 1
  int from = 0;    // node A: the branch's voltage and current count from here
  int to = 0;      // node B
  SchematicField impedance;
  SchematicField emf;
  SchematicField currentSource;

  bool IsLoop() const { return from == to; }
};

// The results of the calculation of exactly this circuit.
struct SchematicResults {
  CircuitKind kind = CircuitKind::DC;
  std::vector<Complex> potentials;  // node n at n - 1
  std::vector<Complex> currents;    // branch number k at k - 1
  std::string decimalSeparator = ".";
};

// Where the reading of the text stopped, when it did not read to the end.
struct ReadingStop {
  int line = 0;  // from 1
  // Why, in the one sentence that the checker and the command line give too.
  std::string sentence;
};

struct SchematicCircuit {
  // Nodes 1 ... nodeCount; the last is the reference node.
  int nodeCount = 0;
  // Whole branches only, in the order of their lines; every node number
  // lies in 1 ... nodeCount.
  std::vector<SchematicBranch> branches;
  std::optional<SchematicResults> results;
  std::optional<ReadingStop> stop;
  // Whether each branch shows its reference direction, A to B, by the
  // arrow that carries its current with results, without results too (an
  // exercise sheet: the signs of a student's currents follow it).
  bool referenceArrows = false;

  int ReferenceNode() const { return nodeCount; }
};

}  // namespace volterna
