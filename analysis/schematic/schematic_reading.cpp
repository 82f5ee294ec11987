/*
 * Builds the circuit to be drawn from circuit text, with each branch keeping both its read value
 * and the characters typed for it. If reading fails partway, the branches read so far are still
 * drawn, and the stopping line is recorded with its explanatory sentence. Solved results are
 * reduced to potentials per node and currents per branch.
 */
#include "schematic/schematic_reading.h"

#include <variant>
#include <vector>

#include "check/finding_sentences.h"
#include "circuit/circuit_reader.h"
#include "circuit/text_lines.h"

namespace volterna {
namespace {

SchematicField FieldOf(const LineCharacters& line, const Branch& branch, BranchField which,
                       Complex value) {
  const ColumnSpan span = branch.Field(which);
  // The label is the text sliced from the field's column span on its own line, so it shows exactly
  // what was typed.
  return {value, std::string(line.Text(span.begin, span.end))};
}

SchematicCircuit Drawn(const Circuit& circuit, const std::vector<std::string_view>& lines) {
  SchematicCircuit drawn;
  drawn.nodeCount = circuit.nodeCount;
  int number = 0;
  for (const Branch& branch : circuit.branches) {
    const LineCharacters line(lines[static_cast<std::size_t>(branch.line - 1)]);
    SchematicBranch b;
    // Branches are numbered 1, 2, ... in the order they were read.
    b.number = ++number;
    b.line = branch.line;
    b.from = branch.a.node;
    b.to = branch.b.node;
    b.impedance = FieldOf(line, branch, BranchField::Impedance, branch.impedance);
    b.emf = FieldOf(line, branch, BranchField::Emf, branch.emf);
    b.currentSource = FieldOf(line, branch, BranchField::Source, branch.source);
    drawn.branches.push_back(std::move(b));
  }
  return drawn;
}

}  // namespace

SchematicCircuit ReadSchematicCircuit(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const std::variant<Circuit, ReadFailure> read = ReadCircuit(text);
  if (const auto* circuit = std::get_if<Circuit>(&read)) return Drawn(*circuit, lines);
  const ReadFailure& failure = std::get<ReadFailure>(read);
  SchematicCircuit drawn = Drawn(failure.partial, lines);
  drawn.stop = ReadingStop{failure.line, ReadStopSentence(failure, LineText(lines, failure.line))};
  return drawn;
}

SchematicResults SchematicResultsOf(const SolvedCircuit& solved, std::string decimalSeparator) {
  SchematicResults results;
  results.kind = solved.circuit.kind;
  results.decimalSeparator = std::move(decimalSeparator);
  // The potentials are indexed by node number from 1, so entry 0 of `v` is skipped and
  // results.potentials[0] holds node 1.
  for (int n = 1; n <= solved.potentials.nodeCount; ++n) {
    results.potentials.push_back(solved.potentials.v[static_cast<std::size_t>(n)]);
  }
  for (const BranchResult& branch : solved.branches) results.currents.push_back(branch.i);
  return results;
}

}  // namespace volterna
