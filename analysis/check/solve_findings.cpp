/*
 * Turns a read circuit whose nodal solution fails or cannot be printed into at most one error
 * finding. AddSolveFindings assembles and solves the nodal system. A failure other than an
 * unconnected group is reported at its pivot node. A success goes to AddUnprintableFinding, which
 * checks the potentials first and then the branch results in branch order, stopping at the first
 * bad one. Every finding is built by SolveError, whose callers must give it at least one place.
 */
#include "check/solve_findings.h"

#include <string>
#include <utility>
#include <variant>

#include "check/finding_sentences.h"
#include "solve/branch_results.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"

namespace volterna {
namespace {

constexpr int kNodeCountLine = 2;

Finding SolveError(std::vector<LineSpan> places, std::vector<int> nodes, std::string sentence) {
  Finding finding;
  // The first place is the main position and the others go to alsoAt; front() needs a non-empty
  // vector, which PlacesOfNode guarantees.
  finding.line = places.front().line;
  finding.columns = places.front().columns;
  finding.alsoAt.assign(places.begin() + 1, places.end());
  finding.severity = FindingSeverity::Error;
  finding.kind = FindingKind::SolveFails;
  finding.nodes = std::move(nodes);
  finding.sentence = std::move(sentence);
  return finding;
}

// The node fields that name `node`, in each branch line that has one; the
// node count when no branch touches the node.
std::vector<LineSpan> PlacesOfNode(const Circuit& circuit, int node) {
  std::vector<LineSpan> places;
  for (const Branch& branch : circuit.branches) {
    const bool a = branch.a.node == node;
    const bool b = branch.b.node == node;
    if (!a && !b) continue;
    // The span runs from the first matching field to the last one: a branch "3,3,..." for node 3
    // covers both node fields and the comma between them, while a match in B alone covers only
    // NodeB.
    places.push_back({branch.line,
                      {branch.Field(a ? BranchField::NodeA : BranchField::NodeB).begin,
                       branch.Field(b ? BranchField::NodeB : BranchField::NodeA).end}});
  }
  if (places.empty()) places.push_back({kNodeCountLine, circuit.nodeCountReading.number});
  return places;
}

Finding NodeError(const Circuit& circuit, int node, std::string sentence) {
  return SolveError(PlacesOfNode(circuit, node), {node}, std::move(sentence));
}

// The first potential or branch result that cannot be printed told, when
// the calculation finds one.
void AddUnprintableFinding(const Circuit& circuit, const Potentials& potentials,
                           std::vector<Finding>& findings) {
  const std::vector<BranchResult> results = BranchResults(circuit, potentials);
  if (Printable(potentials, results)) return;
  // Potentials are looked up by node number here, starting at 1, so the first unprintable node is
  // the lowest-numbered one.
  for (int node = 1; node <= potentials.nodeCount; ++node) {
    if (!Printable(potentials.v[static_cast<std::size_t>(node)])) {
      findings.push_back(NodeError(circuit, node, PotentialTooLargeSentence(node)));
      return;
    }
  }
  for (std::size_t k = 0; k < results.size(); ++k) {
    const BranchResult& result = results[k];
    if (Printable(result.u) && Printable(result.iz) && Printable(result.i)) continue;
    const Branch& branch = circuit.branches[k];
    // The span covers the whole branch as typed, from the first node field to the end of the
    // source field.
    const ColumnSpan line{branch.Field(BranchField::NodeA).begin,
                          branch.Field(BranchField::Source).end};
    findings.push_back(SolveError({{branch.line, line}}, {},
                                  BranchResultsTooLargeSentence(static_cast<int>(k) + 1)));
    return;
  }
}

}  // namespace

void AddSolveFindings(const Circuit& circuit, std::vector<Finding>& findings) {
  const auto assembled = AssembleNodalSystem(circuit);
  const auto* system = std::get_if<NodalSystem>(&assembled);
  // Any assembly result other than a NodalSystem gives no finding here.
  if (system == nullptr) return;
  const auto solution = Solve(*system);
  if (const auto* failure = std::get_if<SolveFailure>(&solution)) {
    // Told by the connection findings, at the group's branches.
    if (failure->kind == SolveFailure::Kind::Unconnected) return;
    // Every failure kind other than Unconnected is reported at the pivot; the overflow flag only
    // picks the sentence wording.
    const bool overflow = failure->kind == SolveFailure::Kind::Overflow;
    findings.push_back(
        NodeError(circuit, failure->pivot, SolveFailsSentence(failure->pivot, overflow)));
    return;
  }
  AddUnprintableFinding(circuit, std::get<Potentials>(solution), findings);
}

}  // namespace volterna
