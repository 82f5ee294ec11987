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

// The note over a drawing whose text was not read to the end: which line
// stopped the reading, then why.
std::string ReadingStopNote(const ReadingStop& stop);

// The drawing told in words for a screen reader: the nodes, and per branch
// its nodes and elements, with the results when there are any.
std::string SchematicDescription(const SchematicCircuit& circuit);

}  // namespace volterna
