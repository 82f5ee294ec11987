#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/circuit_reader.h"
#include "circuit/complex_value.h"

namespace volterna {

// The checker's sentences, in Albanian, each short and ending in a full
// stop. Numbers are written as plain number text with "." as the decimal
// point, as a circuit file writes them.

// The field a sentence is about: the node count in line 2, the branch count
// in line 4, or a field of the branch in a later line.
std::string FieldSubject(int line, std::optional<BranchField> field);

// Why the reading of a circuit text stops, as every view of the stop tells
// it; `lineText` is the stop line's text.
std::string ReadStopSentence(const ReadFailure& failure, std::string_view lineText);

// A complex field read as `value` because its "J" is no imaginary unit.
std::string UppercaseJSentence(const std::string& subject, Complex value);
// A field without a number, read as 0; `blank` when it holds nothing at all.
std::string NoNumberSentence(const std::string& subject, bool blank);
// A field read as `value`, its `ignored` text passed over.
std::string IgnoredTextSentence(const std::string& subject, Complex value, bool complex,
                                std::string_view ignored);
std::string BranchCountNotWholeSentence(double count, int lines);
std::string NodeNotWholeSentence(const std::string& subject, double asRead, double node);
std::string NodesOverCapacitySentence(int nodes);
std::string BranchesOverCapacitySentence(double count);
std::string UnusedNodesSentence(const std::vector<int>& nodes);
std::string CutOffSentence(const std::vector<int>& nodes, int reference);
// The `count` lines with a comma from line `first` to line `last` after the
// `branchLines` branch lines read.
std::string LinesBeyondCountSentence(int first, int last, int count, int branchLines);
// The calculation's solve stops at the pivot of `node`: it turned 0, or a
// value went beyond the range of numbers (`overflow`).
std::string SolveFailsSentence(int node, bool overflow);
// A solution found, but the potential of `node`, or a result of `branch`,
// too large to print.
std::string PotentialTooLargeSentence(int node);
std::string BranchResultsTooLargeSentence(int branch);
std::string UnreadableFileSentence();

}  // namespace volterna
