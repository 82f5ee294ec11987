#pragma once

#include <string>

#include "schematic/schematic_circuit.h"
#include "schematic/schematic_highlight.h"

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

// What the drawing highlights, for a screen reader: a branch with its nodes
// from A to B and its elements as typed, "Dega 3: nyjet 3 → 5, Z = 10 + j2,
// E = 20, J = 2 + j.", or a node with the branches that meet it, "Nyja 3:
// degët 2, 3, 4.", each with its result when there is one. Empty when
// nothing is highlighted.
std::string HighlightDescription(const SchematicCircuit& circuit,
                                 const SchematicHighlight& highlight);

}  // namespace volterna
