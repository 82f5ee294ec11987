/*
 * Writes what an exercise handout says as printed lines: Albanian task sentences, a table of
 * branches at fixed character columns, and the circuit file's text. A cell is placed by putting an
 * empty spacer item that carries its column before it, both in TableLine and in SideBySide.
 * BranchTableLines sets the file text below the table for small circuits, and beside it from
 * kTextBesideColumn once there are more than kMostBranchesWithTextBelow branches.
 */
#include "exercise/exercise_task.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "circuit/text_lines.h"

namespace volterna {
namespace {

// The table's columns, in character cells from 1, and the file text's
// column beside it.
constexpr int kNumberColumn = 1;
// Each column leaves room for the widest text expected before the next one: an impedance such as
// "12.5 + j3.5" is 11 characters and fits in cells 16 to 31.
constexpr int kNodesColumn = 7;
constexpr int kImpedanceColumn = 16;
constexpr int kEmfColumn = 32;
constexpr int kSourceColumn = 46;
// The file text starts at 62, after the J column at 46, so that it clears the table when the two
// are printed side by side.
constexpr int kTextBesideColumn = 62;

// Shown in the E or J cell of a branch that has no such element.
const char* const kAbsent = "—";

PrintedGroup Lines(std::vector<PrintedLine> lines) { return {std::move(lines), false, false}; }

PrintedLine Sentence(std::string text) { return {{std::move(text), 0, 0, Mark::None}}; }

// "V1 deri V3", "I1 dhe I2": quantities `symbol` 1 to `count`.
std::string Numbered(const char* symbol, int count) {
  const std::string first = std::string(symbol) + "1";
  const std::string last = std::string(symbol) + std::to_string(count);
  return first + (count == 2 ? " dhe " : " deri ") + last;
}

// What is asked of the `unknowns` nodes besides the grounded one.
std::string Potentials(int unknowns) {
  // A single unknown node needs the singular wording, which Numbered cannot produce.
  if (unknowns == 1) return "potencialin V1 të nyjes 1";
  return "potencialet " + Numbered("V", unknowns) + " të nyjeve";
}

// A table line's cells, each from its column.
class TableLine {
 public:
  // The first cell opens the line with no spacer, so its `column` is not used and kNumberColumn
  // (1) simply matches the line's start. Each later cell follows an empty spacer item carrying its
  // column. The method returns the line so that calls can be chained.
  TableLine& Cell(int column, std::string text) {
    if (!line_.empty()) line_.push_back({std::string(), 1, column, Mark::None});
    line_.push_back({std::move(text), 0, 0, Mark::None});
    return *this;
  }
  // Moves the line out, so it is meant to be called once, as the last call on a TableLine.
  PrintedLine Done() { return std::move(line_); }

 private:
  PrintedLine line_;
};

// A present field shows its text as the file has it, and a missing one shows the dash.
std::string FieldText(const SchematicField& field) {
  return field.Present() ? field.text : std::string(kAbsent);
}

std::vector<PrintedLine> TableRows(const SchematicCircuit& circuit, CircuitKind kind) {
  std::vector<PrintedLine> rows;
  rows.push_back(TableLine()
                     .Cell(kNumberColumn, "Dega")
                     .Cell(kNodesColumn, "A → B")
                     .Cell(kImpedanceColumn, kind == CircuitKind::AC ? "R + jX (Ω)" : "R (Ω)")
                     .Cell(kEmfColumn, "E (V)")
                     .Cell(kSourceColumn, "J (A)")
                     .Done());
  // One row per branch, in the circuit's order, with its nodes written from → to.
  for (const SchematicBranch& branch : circuit.branches) {
    rows.push_back(
        TableLine()
            .Cell(kNumberColumn, std::to_string(branch.number))
            .Cell(kNodesColumn, std::to_string(branch.from) + " → " + std::to_string(branch.to))
            .Cell(kImpedanceColumn, branch.impedance.text)
            .Cell(kEmfColumn, FieldText(branch.emf))
            .Cell(kSourceColumn, FieldText(branch.currentSource))
            .Done());
  }
  return rows;
}

std::vector<PrintedLine> TextRows(std::string_view text) {
  std::vector<PrintedLine> rows;
  for (const std::string_view line : SplitLines(text)) rows.push_back(Sentence(std::string(line)));
  return rows;
}

// `right` beside `left`, line by line, from column `column`.
std::vector<PrintedLine> SideBySide(std::vector<PrintedLine> left,
                                    const std::vector<PrintedLine>& right, int column) {
  // The left side grows to the longer of the two sides, so extra right lines stand on empty left
  // lines at `column`, while extra left lines get nothing beside them.
  left.resize(std::max(left.size(), right.size()));
  for (std::size_t k = 0; k < right.size(); ++k) {
    left[k].push_back({std::string(), 1, column, Mark::None});
    left[k].insert(left[k].end(), right[k].begin(), right[k].end());
  }
  return left;
}

}  // namespace

std::vector<PrintedGroup> TaskLines(const SchematicCircuit& circuit, CircuitKind kind) {
  const bool ac = kind == CircuitKind::AC;
  // The grounded node is named by number, and only nodeCount - 1 potentials are asked for, since
  // the grounded node's potential is 0.
  const std::string reference = std::to_string(circuit.ReferenceNode());
  std::vector<PrintedLine> lines;
  // An exercise has two branches at least.
  lines.push_back(Sentence(
      "Në qarkun e figurës nyja " + reference + " është e tokëzuar (V" + reference +
      " = 0). Me metodën e potencialeve të nyjeve gjeni " + Potentials(circuit.nodeCount - 1) +
      " dhe rrymat " + Numbered("I", static_cast<int>(circuit.branches.size())) + " të degëve."));
  lines.push_back(Sentence(
      std::string("Çdo degë shkon nga nyja A te nyja B: ") +
      (ac ? "impedanca R + jX" : "rezistenca R") +
      " në seri me forcën elektromotore E, dhe burimi i rrymës J paralel me to; E, J dhe rryma "
      "I e degës kanë drejtimin nga A te B, si shigjeta e degës në figurë."));
  lines.push_back(Sentence(ac ? "Njësitë: R dhe X në Ω, E në V, J në A (E dhe J si fazorë)."
                              : "Njësitë: R në Ω, E në V, J në A."));
  // Ends the task with an empty line before whatever follows on the page.
  lines.emplace_back();
  return {Lines(std::move(lines))};
}

std::vector<PrintedGroup> BranchTableLines(const SchematicCircuit& circuit, CircuitKind kind,
                                           std::string_view text) {
  std::vector<PrintedLine> table = TableRows(circuit, kind);
  // Each block gets its heading sentence above its rows.
  table.insert(table.begin(), Sentence("Degët e qarkut:"));
  std::vector<PrintedLine> file = TextRows(text);
  file.insert(file.begin(), Sentence("Skedari i qarkut, për ta shtypur në program:"));
  // With 11 branches or more there is one group, with the file text beside the table. With fewer
  // there are two groups, the table and then the text, kept apart by an empty line.
  if (static_cast<int>(circuit.branches.size()) > kMostBranchesWithTextBelow)
    return {Lines(SideBySide(std::move(table), file, kTextBesideColumn))};
  table.emplace_back();
  return {Lines(std::move(table)), Lines(std::move(file))};
}

}  // namespace volterna
