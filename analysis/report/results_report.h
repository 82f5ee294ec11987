#pragma once

#include <string>
#include <string_view>

#include "format/print_channel.h"
#include "solve/solved_circuit.h"

namespace volterna {

// The node table and the branch table of a solved circuit, printed on the
// window under 16 empty lines and written to the results file after the
// input field's text (each of its line breaks a line end, then one more),
// the title and an empty line. Numbers are written with the decimal
// separator given.
void ReportResults(const SolvedCircuit& solved, std::string_view inputFieldText,
                   const std::string& decimalSeparator, PrintChannel& window, PrintChannel& file);

// The results file's sections on a channel of their own, line for line as the
// file holds them, with their groups marked: the head (the input field's
// text, the title, an empty line) and the two tables.
void PrintResultsHead(std::string_view inputFieldText, PrintChannel& channel);
void PrintResultsTables(const SolvedCircuit& solved, const std::string& decimalSeparator,
                        PrintChannel& channel);

}  // namespace volterna
