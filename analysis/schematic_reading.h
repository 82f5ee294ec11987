#pragma once

#include <string>
#include <string_view>

#include "circuit_model.h"
#include "schematic_circuit.h"

namespace volterna {

// Where the drawing meets the calculation: the circuit of a text read by the
// calculation's own reader, as far as it reads, with each field's text as
// typed; and the results that a calculation left in the model.

// `text` in the layout of a circuit file; its lines may end in "\n" or CR LF.
SchematicCircuit ReadSchematicCircuit(std::string_view text);

// The potentials and branch currents of the model after a calculation that
// reported its results.
SchematicResults SchematicResultsOf(const CircuitModel& model, std::string decimalSeparator);

}  // namespace volterna
