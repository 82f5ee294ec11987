#include "exercise/exercise_circuit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <variant>

#include "circuit/circuit_reader.h"
#include "exercise/exercise_text.h"
#include "solve/branch_results.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"

namespace volterna {
namespace {

// A value in tenths of `low` to `high` whole units, one time in four with a
// half more.
Tenths ReadableValue(SeededRandom& random, int low, int high) {
  const Tenths whole = 10 * random.Between(low, high);
  return random.OneIn(4) ? whole + 5 : whole;
}

Tenths Signed(SeededRandom& random, Tenths value) { return random.OneIn(2) ? -value : value; }

// A branch between `a` and `b`, in either direction, with its impedance: R
// of 1 to 50 ohms, in AC also a reactance of 1 to 40 ohms of either sign.
ExerciseBranch ImpedanceBranch(SeededRandom& random, int a, int b, CircuitKind kind) {
  ExerciseBranch branch;
  if (random.OneIn(2)) std::swap(a, b);
  branch.a = a;
  branch.b = b;
  branch.r = ReadableValue(random, 1, 50);
  if (kind == CircuitKind::AC) branch.x = Signed(random, ReadableValue(random, 1, 40));
  return branch;
}

// An EMF of 1 to 100 V; in AC half of them with an imaginary part too.
void AddEmf(SeededRandom& random, ExerciseBranch& branch, CircuitKind kind) {
  branch.er = 10 * random.Between(1, 100);
  if (kind == CircuitKind::AC && random.OneIn(2))
    branch.ei = Signed(random, ReadableValue(random, 1, 50));
}

// A current source of 0.5 to 10 A; in AC half of them with an imaginary part.
void AddCurrentSource(SeededRandom& random, ExerciseBranch& branch, CircuitKind kind) {
  branch.jr = random.OneIn(2) ? 5 * random.Between(1, 20) : 10 * random.Between(1, 10);
  if (kind == CircuitKind::AC && random.OneIn(2))
    branch.ji = Signed(random, ReadableValue(random, 1, 5));
}

// From n to 2n - 1 branches for n nodes (at most kMaxBranches), within
// the range asked for; the options see to it that the two meet.
int BranchCountFor(SeededRandom& random, int nodes, const ExerciseSettings& settings) {
  const CountRange range = BranchRangeFor(nodes, settings);
  return random.Between(range.low, range.high);
}

// How many branches each node of a circuit is on.
class NodeDegrees {
 public:
  explicit NodeDegrees(int nodes) : degrees_(static_cast<std::size_t>(nodes) + 1, 0) {}
  void Join(int a, int b) {
    ++degrees_[static_cast<std::size_t>(a)];
    ++degrees_[static_cast<std::size_t>(b)];
  }
  int Of(int node) const { return degrees_[static_cast<std::size_t>(node)]; }

 private:
  std::vector<int> degrees_;
};

// A node taken at random from `nodes`.
int AnyOf(SeededRandom& random, const std::vector<int>& nodes) {
  return nodes[static_cast<std::size_t>(random.Between(0, static_cast<int>(nodes.size()) - 1))];
}

// Pairs of nodes that join every node to the reference node, with at most
// `mostEnds` nodes on one pair alone: the nodes are taken in a random order,
// each joined to one taken before it, the reference node first; once the
// tree has that many ends, a node joins one of them, which keeps their
// number.
std::vector<std::pair<int, int>> SpanningTree(SeededRandom& random, int nodes, int mostEnds) {
  std::vector<int> waiting;
  for (int node = 1; node < nodes; ++node) waiting.push_back(node);
  std::vector<int> joined{nodes};
  std::vector<std::pair<int, int>> pairs;
  NodeDegrees degrees(nodes);
  while (!waiting.empty()) {
    const std::size_t pick =
        static_cast<std::size_t>(random.Between(0, static_cast<int>(waiting.size()) - 1));
    const int node = waiting[pick];
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(pick));
    std::vector<int> ends;
    for (const int other : joined)
      if (degrees.Of(other) == 1) ends.push_back(other);
    const int to =
        static_cast<int>(ends.size()) >= mostEnds ? AnyOf(random, ends) : AnyOf(random, joined);
    pairs.emplace_back(node, to);
    degrees.Join(node, to);
    joined.push_back(node);
  }
  return pairs;
}

// The pairs of distinct nodes that hold fewer than kMostParallelBranches
// branches yet.
std::vector<std::pair<int, int>> OpenPairs(int nodes,
                                           const std::vector<std::pair<int, int>>& pairs) {
  std::vector<std::pair<int, int>> open;
  for (int a = 1; a <= nodes; ++a) {
    for (int b = a + 1; b <= nodes; ++b) {
      const auto same = [a, b](const std::pair<int, int>& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
      };
      if (std::count_if(pairs.begin(), pairs.end(), same) < kMostParallelBranches)
        open.emplace_back(a, b);
    }
  }
  return open;
}

// The tree, then a branch from every node at its end, two ends joined where
// they can be, then branches between open pairs up to `count`.
std::vector<std::pair<int, int>> BranchPairs(SeededRandom& random, int nodes, int count) {
  std::vector<std::pair<int, int>> pairs = SpanningTree(random, nodes, 2 * (count - nodes + 1));
  NodeDegrees degrees(nodes);
  for (const auto& [a, b] : pairs) degrees.Join(a, b);
  std::vector<int> ends;
  for (int node = 1; node <= nodes; ++node)
    if (degrees.Of(node) == 1) ends.push_back(node);
  while (!ends.empty()) {
    const int a = ends.back();
    ends.pop_back();
    std::vector<int> others = ends;
    if (others.empty()) {
      for (int node = 1; node <= nodes; ++node)
        if (node != a) others.push_back(node);
    }
    const int b = AnyOf(random, others);
    std::erase(ends, b);
    pairs.emplace_back(a, b);
  }
  while (static_cast<int>(pairs.size()) < count) {
    const std::vector<std::pair<int, int>> open = OpenPairs(nodes, pairs);
    pairs.push_back(
        open[static_cast<std::size_t>(random.Between(0, static_cast<int>(open.size()) - 1))]);
  }
  return pairs;
}

// Fisher-Yates with the stream's own ranges.
void Shuffle(SeededRandom& random, std::vector<ExerciseBranch>& branches) {
  for (std::size_t i = branches.size(); i > 1; --i) {
    const int j = random.Between(0, static_cast<int>(i) - 1);
    std::swap(branches[i - 1], branches[static_cast<std::size_t>(j)]);
  }
}

std::vector<ExerciseBranch> DrawBranches(SeededRandom& random, int nodes, int count,
                                         CircuitKind kind) {
  std::vector<ExerciseBranch> branches;
  for (const auto& [a, b] : BranchPairs(random, nodes, count))
    branches.push_back(ImpedanceBranch(random, a, b, kind));
  bool anySource = false;
  for (ExerciseBranch& branch : branches) {
    if (random.OneIn(3)) AddEmf(random, branch, kind);
    if (random.OneIn(5)) AddCurrentSource(random, branch, kind);
    anySource = anySource || branch.er != 0 || branch.jr != 0;
  }
  // Without a source every potential would be 0.
  if (!anySource)
    AddEmf(random, branches[static_cast<std::size_t>(random.Between(0, count - 1))], kind);
  Shuffle(random, branches);
  return branches;
}

bool WithinBounds(const Potentials& potentials) {
  for (int n = 1; n < potentials.nodeCount; ++n) {
    const Complex v = potentials.v[static_cast<std::size_t>(n)];
    const double magnitude = std::hypot(v.re, v.im);
    if (!(magnitude >= kSmallestPotential && magnitude <= kLargestPotential)) return false;
  }
  return true;
}

// The circuit of `text` as a calculation reads and solves it, or nothing
// where it stops or a potential leaves the bounds.
std::optional<SolvedCircuit> SolvedWithinBounds(const std::string& text) {
  std::variant<Circuit, ReadFailure> read = ReadCircuit(text);
  if (!std::holds_alternative<Circuit>(read)) return std::nullopt;
  Circuit circuit = std::get<Circuit>(std::move(read));
  const auto assembled = AssembleNodalSystem(circuit);
  if (!std::holds_alternative<NodalSystem>(assembled)) return std::nullopt;
  const NodalSystem& system = std::get<NodalSystem>(assembled);
  const auto solution = Solve(system);
  if (!std::holds_alternative<Potentials>(solution)) return std::nullopt;
  const Potentials& potentials = std::get<Potentials>(solution);
  std::vector<BranchResult> branches = BranchResults(circuit, potentials);
  if (!Printable(potentials, branches) || !WithinBounds(potentials)) return std::nullopt;
  return SolvedCircuit{std::move(circuit), system, potentials, std::move(branches), std::nullopt};
}

}  // namespace

CountRange BranchRangeFor(int nodes, const ExerciseSettings& settings) {
  CountRange range{nodes, std::min(2 * nodes - 1, kMaxBranches)};
  if (settings.branches) {
    range.low = std::max(range.low, settings.branches->low);
    range.high = std::min(range.high, settings.branches->high);
  }
  return range;
}

std::optional<Exercise> DrawExercise(SeededRandom& random, const ExerciseSettings& settings) {
  for (int draw = 0; draw < kDrawsPerExercise; ++draw) {
    const int nodes = random.Between(settings.nodes.low, settings.nodes.high);
    const int count = BranchCountFor(random, nodes, settings);
    std::string text = ExerciseText(nodes, DrawBranches(random, nodes, count, settings.kind));
    if (std::optional<SolvedCircuit> solved = SolvedWithinBounds(text))
      return Exercise{std::move(text), std::move(*solved)};
  }
  return std::nullopt;
}

std::vector<Exercise> DrawExercises(std::uint64_t seed, int count,
                                    const ExerciseSettings& settings) {
  SeededRandom random(seed);
  std::vector<Exercise> exercises;
  for (int k = 0; k < count; ++k) {
    std::optional<Exercise> exercise = DrawExercise(random, settings);
    if (!exercise) break;
    exercises.push_back(std::move(*exercise));
  }
  return exercises;
}

}  // namespace volterna
