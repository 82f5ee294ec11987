#include "check/connection_findings.h"

#include <numeric>
#include <utility>

#include "check/finding_sentences.h"

namespace volterna {
namespace {

// The nodes in groups that branches join (union-find).
class NodeGroups {
 public:
  explicit NodeGroups(int nodes) : parent_(static_cast<std::size_t>(nodes) + 1) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int Root(int node) {
    while (Parent(node) != node) node = Parent(node) = Parent(Parent(node));
    return node;
  }
  void Join(int a, int b) { Parent(Root(a)) = Root(b); }

 private:
  int& Parent(int node) { return parent_[static_cast<std::size_t>(node)]; }
  std::vector<int> parent_;
};

Finding ConnectionFinding(FindingKind kind, int line, ColumnSpan columns, std::vector<int> nodes,
                          std::string sentence) {
  Finding finding;
  finding.line = line;
  finding.columns = columns;
  finding.kind = kind;
  finding.sentence = std::move(sentence);
  finding.nodes = std::move(nodes);
  return finding;
}

}  // namespace

void AddConnectionFindings(const Circuit& circuit, std::vector<Finding>& findings) {
  const int nodes = circuit.nodeCount;
  if (nodes > kMaxNodes) return;
  NodeGroups groups(nodes);
  std::vector<bool> touched(static_cast<std::size_t>(nodes) + 1);
  for (const Branch& branch : circuit.branches) {
    touched[static_cast<std::size_t>(branch.a.node)] = true;
    touched[static_cast<std::size_t>(branch.b.node)] = true;
    groups.Join(branch.a.node, branch.b.node);
  }

  // A circuit of one node has nothing to solve.
  std::vector<int> unused;
  for (int node = 1; node <= nodes; ++node) {
    if (!touched[static_cast<std::size_t>(node)]) unused.push_back(node);
  }
  if (nodes > 1 && !unused.empty()) {
    findings.push_back(ConnectionFinding(FindingKind::UnusedNodes, 2,
                                         circuit.nodeCountReading.number, unused,
                                         UnusedNodesSentence(unused)));
  }

  const int ground = groups.Root(nodes);
  std::vector<bool> told(static_cast<std::size_t>(nodes) + 1);
  for (const Branch& branch : circuit.branches) {
    const int part = groups.Root(branch.a.node);
    if (part == ground || told[static_cast<std::size_t>(part)]) continue;
    told[static_cast<std::size_t>(part)] = true;
    std::vector<int> members;
    for (int node = 1; node <= nodes; ++node) {
      if (touched[static_cast<std::size_t>(node)] && groups.Root(node) == part) {
        members.push_back(node);
      }
    }
    const ColumnSpan nodeFields{branch.Field(BranchField::NodeA).begin,
                                branch.Field(BranchField::NodeB).end};
    findings.push_back(ConnectionFinding(FindingKind::CutOff, branch.line, nodeFields, members,
                                         CutOffSentence(members, nodes)));
  }
}

}  // namespace volterna
