/*
 * Builds the drawing's Albanian words: the "V = …" and "I = …" labels from the results, the note
 * after a stopped reading, the full description for a screen reader, and the sentence for a
 * highlighted node or branch. The descriptions are assembled from per-node and per-branch
 * sentences. They share ValueText's rule that a missing result gives empty text, which each
 * sentence then leaves out.
 */
#include "schematic/schematic_texts.h"

#include <vector>

#include "format/complex_forms.h"
#include "schematic/schematic_order.h"

namespace volterna {
namespace {

std::string ValueText(const SchematicResults& results, const std::vector<Complex>& values,
                      int number) {
  // Node and branch numbers count from 1 into the result vectors; any number outside 1 to size, 0
  // included, gives empty text. Example: three currents and branch 4 give "".
  if (number < 1 || number > static_cast<int>(values.size())) return {};
  const Complex& value = values[static_cast<std::size_t>(number - 1)];
  constexpr NumberStyle kLabelNumber{Digits::TwoDecimals, Spacing::NoBlanks};
  // AC values are written in polar form and every other kind in rectangular form, both with two
  // decimals, no blanks and the results' decimal separator.
  return Joined(results.kind == CircuitKind::AC
                    ? PolarForm(value, results.kind, kLabelNumber, results.decimalSeparator)
                    : RectangularForm(value, results.kind, kLabelNumber, results.decimalSeparator));
}

std::string Labelled(const std::string& name, const std::string& value) {
  // An empty value stays empty instead of becoming "V = ", so callers test for empty to leave the
  // label out.
  return value.empty() ? value : name + " = " + value;
}

std::string PartsInWords(const SchematicBranch& branch) {
  std::string words;
  const auto add = [&words](const char* name, const SchematicField& field) {
    if (!field.Present()) return;
    words += (words.empty() ? "" : ", ") + std::string(name) + " " + field.text;
  };
  add("impedanca", branch.impedance);
  add("burimi i tensionit", branch.emf);
  add("burimi i rrymës", branch.currentSource);
  return words.empty() ? "pa elemente" : words;
}

std::string NodesInWords(const SchematicCircuit& circuit) {
  std::string words = "Nyjet:";
  const std::vector<int> nodes = DrawnNodes(circuit);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    words += (i == 0 ? " " : ", ") + std::to_string(nodes[i]);
    if (circuit.results) {
      const std::string potential = PotentialText(*circuit.results, nodes[i]);
      if (!potential.empty()) words += " (" + potential + ")";
    }
  }
  // The nodes come in DrawnNodes' order, each with a potential only when results exist and one is
  // found; the sentence ends by naming the reference node as grounded.
  return words + "; nyja " + std::to_string(circuit.ReferenceNode()) + " është e tokëzuar.";
}

std::string BranchInWords(const SchematicCircuit& circuit, const SchematicBranch& branch) {
  std::string words = "Dega " + std::to_string(branch.number);
  words += branch.IsLoop() ? ", nga nyja " + std::to_string(branch.from) + " në vetvete: "
                           : ", nga nyja " + std::to_string(branch.from) + " te nyja " +
                                 std::to_string(branch.to) + ": ";
  words += PartsInWords(branch);
  if (circuit.results) {
    const std::string current = CurrentText(*circuit.results, branch.number);
    if (!current.empty()) words += "; " + current;
  }
  return words + ".";
}

std::string ElementsInSymbols(const SchematicBranch& branch) {
  std::string words;
  const auto add = [&words](const char* name, const SchematicField& field) {
    // Each part starts with ", " because it follows the branch's nodes in the sentence; the same
    // holds for ", pa elemente".
    if (field.Present()) words.append(", ").append(name).append(" = ").append(field.text);
  };
  add("Z", branch.impedance);
  add("E", branch.emf);
  add("J", branch.currentSource);
  return words.empty() ? ", pa elemente" : words;
}

std::string HighlightedBranchInWords(const SchematicCircuit& circuit,
                                     const SchematicBranch& branch) {
  std::string words = "Dega " + std::to_string(branch.number) + ": nyjet " +
                      std::to_string(branch.from) + " → " + std::to_string(branch.to);
  words += ElementsInSymbols(branch);
  if (circuit.results) {
    const std::string current = CurrentText(*circuit.results, branch.number);
    if (!current.empty()) words.append("; ").append(current);
  }
  return words + ".";
}

std::string HighlightedNodeInWords(const SchematicCircuit& circuit,
                                   const SchematicHighlight& highlight) {
  std::string words = "Nyja " + std::to_string(highlight.node);
  if (circuit.results) {
    const std::string potential = PotentialText(*circuit.results, highlight.node);
    if (!potential.empty()) words.append(" (").append(potential).append(")");
  }
  // A node that no branch meets reads "asnjë degë"; otherwise the singular or plural word comes
  // before the branch numbers, in highlight order.
  if (highlight.branches.empty()) return words + ": asnjë degë.";
  words += highlight.branches.size() == 1 ? ": dega" : ": degët";
  for (std::size_t i = 0; i < highlight.branches.size(); ++i) {
    words.append(i == 0 ? " " : ", ").append(std::to_string(highlight.branches[i]));
  }
  return words + ".";
}

}  // namespace

std::string PotentialText(const SchematicResults& results, int node) {
  return Labelled("V", ValueText(results, results.potentials, node));
}

std::string CurrentText(const SchematicResults& results, int branchNumber) {
  return Labelled("I", ValueText(results, results.currents, branchNumber));
}

std::string ReadingStopNote(const ReadingStop& stop) {
  return "Leximi u ndal në rreshtin " + std::to_string(stop.line) + ". " + stop.sentence;
}

std::string SchematicDescription(const SchematicCircuit& circuit) {
  std::string words = "Skema e qarkut";
  if (circuit.nodeCount >= 1) {
    words += " me " + std::to_string(DrawnNodes(circuit).size()) + " nyje dhe " +
             std::to_string(circuit.branches.size()) + " degë";
  }
  words += ".";
  // Sentences appended one by one: a blank added in front of a temporary
  // text makes GCC 12 warn of an overlap that cannot happen.
  const auto sentence = [&words](const std::string& text) { words.append(" ").append(text); };
  if (circuit.stop) sentence(ReadingStopNote(*circuit.stop));
  // With no node, the description stops after the header and any stop note, and the header already
  // left out the counts for this case.
  if (circuit.nodeCount < 1) return words;
  sentence(NodesInWords(circuit));
  for (const SchematicBranch& branch : circuit.branches) sentence(BranchInWords(circuit, branch));
  return words;
}

std::string HighlightDescription(const SchematicCircuit& circuit,
                                 const SchematicHighlight& highlight) {
  // A node number other than 0 takes precedence over any branches highlighted with it.
  if (highlight.node != 0) return HighlightedNodeInWords(circuit, highlight);
  for (const SchematicBranch& branch : circuit.branches) {
    // Only a highlight of exactly one branch number describes a branch. With several, none, or a
    // number that no branch has, the result is empty. If two branches share the number, the first
    // in the list is told.
    if (highlight.branches == std::vector<int>{branch.number}) {
      return HighlightedBranchInWords(circuit, branch);
    }
  }
  return {};
}

}  // namespace volterna
