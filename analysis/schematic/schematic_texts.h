#pragma once

#include <string>

#include "schematic/schematic_circuit.h"

namespace volterna {

// The words of the drawing of a circuit, in Albanian.

// A node's potential and a branch's current as the drawing writes them,
// "V = …" and "I = …": in polar form in AC, the real value in DC, in the
// report's rounding. Empty when the results hold no such value.
std::string PotentialText(const SchematicResults& results, int node);
std::string CurrentText(const SchematicResults& results, int branchNumber);

// Which line stopped the reading, and why when that is known.
std::string StopSentence(const ReadingStop& stop);

// The drawing told in words for a screen reader: the nodes, and per branch
// its nodes and elements, with the results when there are any.
std::string SchematicDescription(const SchematicCircuit& circuit);

}  // namespace volterna
