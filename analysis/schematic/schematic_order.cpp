// Ordering the rows and columns of the drawing: layered drawing with the
// barycentre heuristic.
//
// Each node is a layer (a row) and each branch a vertical connection (a
// column). A branch crosses the bar of every node between its two ends whose
// columns lie on both sides of it, so crossings are kept few in two steps:
//
// 1. Rows. Candidates are the given order (nodes by number) and a few sweeps
//    of the barycentre method: every node but the reference moves to the
//    mean row of its neighbours, and the rows are sorted by that mean. Short
//    branches pass few bars.
// 2. Columns, for each row candidate. Parallel branches (the same two nodes,
//    or loops on the same node) move as one block. The start is the given
//    order with each block standing where its member with the fewest
//    crossings stood, which never adds a crossing. Then barycentre sweeps:
//    a node's place is the mean place of its blocks, a block's key the mean
//    place of its nodes, and the blocks are sorted by key. Last, neighbouring
//    blocks are exchanged while that removes crossings.
//
// Every candidate is counted exactly and the one with the fewest crossings
// wins (then the fewest bars passed, then the earlier candidate), so the
// result never has more crossings than the given order.
#include "schematic/schematic_order.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <map>
#include <numeric>
#include <utility>

#include "circuit/circuit.h"

namespace volterna {
namespace {

constexpr int kRowSweeps = 4;
constexpr int kColumnSweeps = 4;
constexpr int kExchangePasses = 8;

// The circuit with its drawn nodes numbered 0 ... n - 1 (the reference node
// last) and its branches by their two ends.
struct Graph {
  std::vector<int> nodes;
  std::vector<std::array<int, 2>> ends;
};

Graph MakeGraph(const SchematicCircuit& circuit) {
  Graph graph{DrawnNodes(circuit), {}};
  std::map<int, int> index;
  for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
    index[graph.nodes[i]] = static_cast<int>(i);
  }
  for (const SchematicBranch& branch : circuit.branches) {
    graph.ends.push_back({index.at(branch.from), index.at(branch.to)});
  }
  return graph;
}

// Parallel branches, each block in the order of its lines; the blocks in
// the order of their first lines.
struct Blocks {
  explicit Blocks(const Graph& graph) {
    std::map<std::pair<int, int>, int> blockOf;
    for (int k = 0; k < static_cast<int>(graph.ends.size()); ++k) {
      const auto [a, b] = std::minmax(graph.ends[k][0], graph.ends[k][1]);
      const auto [place, added] = blockOf.try_emplace({a, b}, static_cast<int>(members.size()));
      if (added) members.emplace_back();
      members[place->second].push_back(k);
    }
    for (const std::vector<int>& block : members) {
      first.push_back(block.front());
      sizes.push_back(static_cast<int>(block.size()));
    }
  }
  int Count() const { return static_cast<int>(members.size()); }

  std::vector<std::vector<int>> members;
  std::vector<int> first;  // a block's branches all cross alike: its first stands for it
  std::vector<int> sizes;
};

// Counts crossings for one row order. A node's bar reaches from its first
// column to its last; a branch crosses the bar of each node between its
// ends whose bar reaches past it on both sides.
class Crossings {
 public:
  Crossings(const Graph& graph, const std::vector<int>& rowOf)
      : graph_(graph), rowOf_(rowOf), nodeAtRow_(rowOf.size()) {
    for (int v = 0; v < static_cast<int>(rowOf.size()); ++v) nodeAtRow_[rowOf[v]] = v;
  }

  // The branches `columns` from left to right, each counted `weights` times
  // (once when none are given); when asked, those of each column too.
  int Count(const std::vector<int>& columns, const std::vector<int>* weights = nullptr,
            std::vector<int>* perColumn = nullptr) {
    const int m = static_cast<int>(columns.size());
    first_.assign(nodeAtRow_.size(), INT_MAX);
    last_.assign(nodeAtRow_.size(), -1);
    for (int i = 0; i < m; ++i) {
      for (const int end : graph_.ends[columns[i]]) {
        first_[end] = std::min(first_[end], i);
        last_[end] = std::max(last_[end], i);
      }
    }
    if (perColumn != nullptr) perColumn->assign(m, 0);
    int crossings = 0;
    for (int i = 0; i < m; ++i) {
      const auto& [a, b] = graph_.ends[columns[i]];
      const auto [top, bottom] = std::minmax(rowOf_[a], rowOf_[b]);
      int own = 0;
      for (int row = top + 1; row < bottom; ++row) {
        const int w = nodeAtRow_[row];
        if (first_[w] < i && i < last_[w]) ++own;
      }
      crossings += own * (weights != nullptr ? (*weights)[i] : 1);
      if (perColumn != nullptr) (*perColumn)[i] = own;
    }
    return crossings;
  }

  // The blocks in `order`.
  int Count(const Blocks& blocks, const std::vector<int>& order) {
    columns_.clear();
    weights_.clear();
    for (const int block : order) {
      columns_.push_back(blocks.first[block]);
      weights_.push_back(blocks.sizes[block]);
    }
    return Count(columns_, &weights_);
  }

 private:
  const Graph& graph_;
  const std::vector<int>& rowOf_;
  std::vector<int> nodeAtRow_;
  std::vector<int> first_, last_, columns_, weights_;  // reused from count to count
};

// Bars passed in all: what a row order costs before the columns are placed.
int BarsPassed(const Graph& graph, const std::vector<int>& rowOf) {
  int passed = 0;
  for (const auto& [a, b] : graph.ends) passed += std::max(std::abs(rowOf[a] - rowOf[b]) - 1, 0);
  return passed;
}

std::vector<int> Identity(int size) {
  std::vector<int> order(size);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

std::vector<int> Columns(const Blocks& blocks, const std::vector<int>& order) {
  std::vector<int> columns;
  for (const int block : order) {
    columns.insert(columns.end(), blocks.members[block].begin(), blocks.members[block].end());
  }
  return columns;
}

// Each block where its member with the fewest crossings stands in the
// given order. The block's members then cross exactly the bars that member
// crosses, and the other branches cross no more than before.
std::vector<int> AnchoredGivenOrder(const Graph& graph, const Blocks& blocks,
                                    Crossings& crossings) {
  std::vector<int> own;
  crossings.Count(Identity(static_cast<int>(graph.ends.size())), nullptr, &own);
  std::vector<int> anchor(blocks.Count());
  for (int block = 0; block < blocks.Count(); ++block) {
    const std::vector<int>& members = blocks.members[block];
    anchor[block] = *std::min_element(members.begin(), members.end(),
                                      [&](int p, int q) { return own[p] < own[q]; });
  }
  std::vector<int> order = Identity(blocks.Count());
  std::stable_sort(order.begin(), order.end(), [&](int p, int q) { return anchor[p] < anchor[q]; });
  return order;
}

// One barycentre sweep over the blocks.
std::vector<int> ColumnSweep(const Graph& graph, const Blocks& blocks,
                             const std::vector<int>& order) {
  const int n = static_cast<int>(graph.nodes.size());
  std::vector<double> sum(n, 0);
  std::vector<int> count(n, 0);
  for (int place = 0; place < static_cast<int>(order.size()); ++place) {
    for (const int end : graph.ends[blocks.first[order[place]]]) sum[end] += place, ++count[end];
  }
  std::vector<double> key(blocks.Count());
  for (const int block : order) {
    const auto& [a, b] = graph.ends[blocks.first[block]];
    key[block] = (sum[a] / count[a] + sum[b] / count[b]) / 2;
  }
  std::vector<int> swept = order;
  std::stable_sort(swept.begin(), swept.end(), [&](int p, int q) { return key[p] < key[q]; });
  return swept;
}

// Exchanges neighbouring blocks while that removes crossings.
void ExchangeNeighbours(const Blocks& blocks, Crossings& crossings, std::vector<int>& order,
                        int& fewest) {
  for (int pass = 0; pass < kExchangePasses && fewest > 0; ++pass) {
    bool improved = false;
    for (std::size_t i = 0; i + 1 < order.size() && fewest > 0; ++i) {
      std::swap(order[i], order[i + 1]);
      const int exchanged = crossings.Count(blocks, order);
      if (exchanged < fewest) {
        fewest = exchanged;
        improved = true;
      } else {
        std::swap(order[i], order[i + 1]);
      }
    }
    if (!improved) break;
  }
}

struct ColumnChoice {
  std::vector<int> columns;
  int crossings = 0;
};

ColumnChoice BestColumns(const Graph& graph, const Blocks& blocks, const std::vector<int>& rowOf) {
  Crossings crossings(graph, rowOf);
  std::vector<int> order = AnchoredGivenOrder(graph, blocks, crossings);
  std::vector<int> best = order;
  int fewest = crossings.Count(blocks, order);
  for (int sweep = 0; sweep < kColumnSweeps && fewest > 0; ++sweep) {
    order = ColumnSweep(graph, blocks, order);
    const int swept = crossings.Count(blocks, order);
    if (swept < fewest) fewest = swept, best = order;
  }
  ExchangeNeighbours(blocks, crossings, best, fewest);
  return {Columns(blocks, best), fewest};
}

// One barycentre sweep over the rows; the reference node stays at the bottom.
std::vector<int> RowSweep(const Graph& graph, const std::vector<int>& rowOf) {
  const int n = static_cast<int>(graph.nodes.size());
  std::vector<double> sum(n, 0);
  std::vector<int> count(n, 0);
  for (const auto& [a, b] : graph.ends) {
    if (a == b) continue;
    sum[a] += rowOf[b], ++count[a];
    sum[b] += rowOf[a], ++count[b];
  }
  std::vector<double> key(n);
  for (int v = 0; v < n; ++v) key[v] = count[v] > 0 ? sum[v] / count[v] : rowOf[v];
  std::vector<int> others(n - 1);
  std::iota(others.begin(), others.end(), 0);
  std::stable_sort(others.begin(), others.end(), [&](int p, int q) {
    return std::pair(key[p], rowOf[p]) < std::pair(key[q], rowOf[q]);
  });
  std::vector<int> swept(n);
  for (int row = 0; row < n - 1; ++row) swept[others[row]] = row;
  swept[n - 1] = n - 1;
  return swept;
}

SchematicOrder Named(const Graph& graph, const std::vector<int>& rowOf, std::vector<int> columns) {
  SchematicOrder order{std::vector<int>(graph.nodes.size()), std::move(columns)};
  for (int v = 0; v < static_cast<int>(graph.nodes.size()); ++v) {
    order.rows[rowOf[v]] = graph.nodes[v];
  }
  return order;
}

std::vector<int> RowOf(const Graph& graph, const SchematicOrder& order) {
  std::map<int, int> index;
  for (int v = 0; v < static_cast<int>(graph.nodes.size()); ++v) index[graph.nodes[v]] = v;
  std::vector<int> rowOf(graph.nodes.size());
  for (int row = 0; row < static_cast<int>(order.rows.size()); ++row) {
    rowOf[index.at(order.rows[row])] = row;
  }
  return rowOf;
}

}  // namespace

std::vector<int> DrawnNodes(const SchematicCircuit& circuit) {
  std::vector<int> nodes;
  if (circuit.nodeCount <= kMaxNodes) {
    nodes.resize(static_cast<std::size_t>(std::max(circuit.nodeCount, 0)));
    std::iota(nodes.begin(), nodes.end(), 1);
    return nodes;
  }
  for (const SchematicBranch& branch : circuit.branches) {
    nodes.push_back(branch.from);
    nodes.push_back(branch.to);
  }
  nodes.push_back(circuit.ReferenceNode());
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  return nodes;
}

SchematicOrder OrderSchematic(const SchematicCircuit& circuit, OrderChoice choice) {
  const Graph graph = MakeGraph(circuit);
  const int n = static_cast<int>(graph.nodes.size());
  std::vector<int> rowOf = Identity(n);
  if (choice == OrderChoice::Given || n == 0) {
    return Named(graph, rowOf, Identity(static_cast<int>(graph.ends.size())));
  }
  std::vector<std::vector<int>> candidates = {rowOf};
  for (int sweep = 0; sweep < kRowSweeps; ++sweep) {
    rowOf = RowSweep(graph, rowOf);
    if (std::find(candidates.begin(), candidates.end(), rowOf) != candidates.end()) break;
    candidates.push_back(rowOf);
  }
  const Blocks blocks(graph);
  std::pair<int, int> fewest{INT_MAX, INT_MAX};
  SchematicOrder best;
  for (const std::vector<int>& rows : candidates) {
    ColumnChoice columns = BestColumns(graph, blocks, rows);
    const std::pair<int, int> cost{columns.crossings, BarsPassed(graph, rows)};
    if (cost < fewest) fewest = cost, best = Named(graph, rows, std::move(columns.columns));
  }
  return best;
}

int CountCrossings(const SchematicCircuit& circuit, const SchematicOrder& order) {
  const Graph graph = MakeGraph(circuit);
  const std::vector<int> rowOf = RowOf(graph, order);
  return Crossings(graph, rowOf).Count(order.columns);
}

}  // namespace volterna
