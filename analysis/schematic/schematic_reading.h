#pragma once

#include <string>
#include <string_view>

#include "schematic/schematic_circuit.h"
#include "solve/solved_circuit.h"

namespace volterna {

// Where the drawing meets the calculation: the circuit of a text as the
// calculation's reader reads it, as far as it reads, with each field's text
// as typed and, after a stop, the line and the sentence that tells why; and the
// results of a calculation that reached its report.

// `text` in the layout of a circuit file.
SchematicCircuit ReadSchematicCircuit(std::string_view text);

SchematicResults SchematicResultsOf(const SolvedCircuit& solved, std::string decimalSeparator);

}  // namespace volterna
