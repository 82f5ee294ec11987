#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/circuit_reader.h"
#include "circuit/complex_value.h"

namespace volterna {

enum class FindingSeverity { Error, Warning };

// "gabim" or "kujdes", as a finding is introduced to the student.
const char* SeverityWord(FindingSeverity severity);

// What a finding says. The errors are where the calculation fails: where the
// reading stops, or, in a circuit read, the nodes without a path of branches
// to node N and where the solve fails; the warnings are what the reading
// takes otherwise than it was probably meant.
enum class FindingKind {
  ReadStop,           // the reading stops here, for the reason in `stop`
  UppercaseJ,         // an uppercase "J" in a complex field: no imaginary unit
  NoNumber,           // a field without a number, read as 0
  IgnoredText,        // text in a field that the reading passes over
  NotWhole,           // a branch count or a node number that is not whole
  NodesOverCapacity,  // more nodes than a calculation takes
  BranchesOverCapacity,
  UnusedNodes,      // nodes that no branch touches (an error)
  CutOff,           // a part of the circuit not joined to node N (an error)
  LineBeyondCount,  // branch lines after the last one the count asks for
  SolveFails,       // the circuit read has no solution the calculation can find or print
};

// Characters of one line: the line (from 1) and the characters within it
// (from 0), as the reader counts them.
struct LineSpan {
  int line = 0;
  ColumnSpan columns;
};

struct Finding {
  // The line (from 1) and the characters within it (from 0), as the reader
  // counts them; empty on a missing or an empty line.
  int line = 0;
  ColumnSpan columns;
  FindingSeverity severity = FindingSeverity::Warning;
  FindingKind kind = FindingKind::ReadStop;
  ReadFailureKind stop = ReadFailureKind::TextEndsEarly;
  // One short sentence in Albanian.
  std::string sentence;
  // What the reading took, as the sentence tells it: the field's value, or a
  // count as its real part.
  Complex value;
  // The nodes concerned: those no branch touches, a part cut off, or the
  // node where the solve fails.
  std::vector<int> nodes;
  // A finding over several lines ends in this one: `columns` then runs from
  // its begin in `line` to its end in `lastLine`. 0 for a single line.
  int lastLine = 0;
  // Further characters told by the same sentence, in later lines: the
  // other branches at the node where the solve fails.
  std::vector<LineSpan> alsoAt;
};

// Reads a circuit file's text with the calculation's own reader and tells,
// line by line and in the order of the text, what the calculation will make
// of it: the error where the reading stops and the warnings before it; once
// every line is read, also the errors of the nodes no branch touches and of
// the pieces of the circuit cut off from node N, the branch lines beyond the
// count (one finding for them all), and the error where the calculation's
// own solve of the circuit fails, unless it fails at such a piece. Besides
// the errors of such nodes, one error at most.
std::vector<Finding> CheckCircuitText(std::string_view text);

// Whether a calculation of the text the findings are about fails: they hold
// the error, or a circuit over the capacity, which the calculation refuses
// after its message.
bool CalculationFails(const std::vector<Finding>& findings);

// The finding for a file that cannot be read at all.
Finding UnreadableFileFinding();

}  // namespace volterna
