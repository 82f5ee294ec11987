/*
 * Finds the errors about how a fully read circuit's branches join its nodes: nodes no branch
 * touches, and node parts with no branch path to the reference node. It marks the touched nodes
 * from both ends of each branch. It then uses the NodeParts grouping to report each cut-off part
 * once, at the first branch whose node A lies in it.
 */
#include "check/connection_findings.h"

#include <cstddef>
#include <utility>

#include "check/finding_sentences.h"
#include "solve/node_parts.h"

namespace volterna {
namespace {

Finding ConnectionError(FindingKind kind, int line, ColumnSpan columns, std::vector<int> nodes,
                        std::string sentence) {
  Finding finding;
  finding.line = line;
  finding.columns = columns;
  finding.severity = FindingSeverity::Error;
  finding.kind = kind;
  finding.sentence = std::move(sentence);
  finding.nodes = std::move(nodes);
  return finding;
}

}  // namespace

void AddConnectionFindings(const Circuit& circuit, std::vector<Finding>& findings) {
  const int nodes = circuit.nodeCount;
  // Over the node capacity these errors are skipped; the capacity warning stands for that circuit.
  if (nodes > kMaxNodes) return;
  const NodeParts parts = PartsOf(circuit);
  // Sized nodes + 1 so that node numbers index it directly; slot 0 is unused.
  std::vector<bool> touched(static_cast<std::size_t>(nodes) + 1);
  for (const Branch& branch : circuit.branches) {
    touched[static_cast<std::size_t>(branch.a.node)] = true;
    touched[static_cast<std::size_t>(branch.b.node)] = true;
  }

  // A circuit of one node has nothing to solve.
  std::vector<int> unused;
  for (int node = 1; node <= nodes; ++node) {
    if (!touched[static_cast<std::size_t>(node)]) unused.push_back(node);
  }
  if (nodes > 1 && !unused.empty()) {
    findings.push_back(ConnectionError(FindingKind::UnusedNodes, 2, circuit.nodeCountReading.number,
                                       unused, UnusedNodesSentence(unused)));
  }

  // Every node of a group with a branch is touched.
  std::vector<bool> told(static_cast<std::size_t>(nodes) + 1);
  for (const Branch& branch : circuit.branches) {
    // Node A alone is enough, since both ends of a branch lie in the same part.
    const int node = branch.a.node;
    const std::size_t part = static_cast<std::size_t>(parts.part[static_cast<std::size_t>(node)]);
    if (parts.JoinedToReference(node) || told[part]) continue;
    told[part] = true;
    std::vector<int> members = parts.PartOf(node);
    // The span covers both node fields, from node A's start to node B's end.
    const ColumnSpan nodeFields{branch.Field(BranchField::NodeA).begin,
                                branch.Field(BranchField::NodeB).end};
    findings.push_back(ConnectionError(FindingKind::CutOff, branch.line, nodeFields, members,
                                       CutOffSentence(members, nodes)));
  }
}

}  // namespace volterna
