#include "solve/node_parts.h"

#include <cstddef>
#include <cstdint>

namespace volterna {
namespace {

std::size_t At(int node) { return static_cast<std::size_t>(node); }

std::uint32_t Bit(int node) { return std::uint32_t{1} << node; }

}  // namespace

bool NodeParts::JoinedToReference(int node) const { return part[At(node)] == part[At(nodeCount)]; }

std::vector<int> NodeParts::PartOf(int node) const {
  std::vector<int> nodes;
  for (int other = 1; other <= nodeCount; ++other) {
    if (part[At(other)] == part[At(node)]) nodes.push_back(other);
  }
  return nodes;
}

bool NodeParts::LastOfUnconnectedPart(int node) const {
  if (JoinedToReference(node)) return false;
  for (int later = node + 1; later <= nodeCount; ++later) {
    if (part[At(later)] == part[At(node)]) return false;
  }
  return true;
}

NodeParts PartsOf(const Circuit& circuit) {
  NodeParts parts;
  parts.nodeCount = circuit.nodeCount;
  // The nodes each node shares a branch with, a bit a node.
  std::array<std::uint32_t, kMaxNodes + 1> neighbours{};
  for (const Branch& branch : circuit.branches) {
    neighbours[At(branch.a.node)] |= Bit(branch.b.node);
    neighbours[At(branch.b.node)] |= Bit(branch.a.node);
  }
  // Each node not yet in a group starts one, the smallest node of it, and
  // names every node reached from it.
  for (int first = 1; first <= parts.nodeCount; ++first) {
    if (parts.part[At(first)] != 0) continue;
    parts.part[At(first)] = first;
    std::vector<int> reached = {first};
    while (!reached.empty()) {
      const int node = reached.back();
      reached.pop_back();
      for (int other = 1; other <= parts.nodeCount; ++other) {
        if ((neighbours[At(node)] & Bit(other)) == 0 || parts.part[At(other)] != 0) continue;
        parts.part[At(other)] = first;
        reached.push_back(other);
      }
    }
  }
  return parts;
}

}  // namespace volterna
