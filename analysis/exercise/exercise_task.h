#pragma once

#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "report/printed_lines.h"
#include "schematic/schematic_circuit.h"

namespace volterna {

// What an exercise sheet says of its circuit, as lines for its page.

// The task in Albanian sentences, a line each: find the potentials of
// nodes 1 to N - 1 and the currents of every branch by the method of node
// potentials, node N grounded; what a branch holds and its reference
// direction, A to B; the units (R and X in Ω, E in V, J in A). An empty line
// ends them.
std::vector<PrintedGroup> TaskLines(const SchematicCircuit& circuit, CircuitKind kind);

// A circuit of this many branches at most has its file's text below the
// table of its branches; a larger one beside it, which leaves the drawing
// room on the page.
inline constexpr int kMostBranchesWithTextBelow = 10;

// The branches as a table a student reads (number, A → B, R or R + jX, E, J,
// "—" for an element the branch lacks), and the circuit file's `text`, for
// whoever types it into the program.
std::vector<PrintedGroup> BranchTableLines(const SchematicCircuit& circuit, CircuitKind kind,
                                           std::string_view text);

}  // namespace volterna
