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

int BranchCountFor(SeededRandom& random, int nodes, const ExerciseSettings& settings) {
  if (settings.branches) {
    return random.Between(settings.branches->low, settings.branches->high);
  }
  return random.Between(nodes, std::min(2 * nodes, kMaxBranches));
}

// Pairs of nodes that join every node to the reference node: the nodes are
// taken in a random order, each joined to one taken before it, the
// reference node first.
std::vector<std::pair<int, int>> SpanningTree(SeededRandom& random, int nodes) {
  std::vector<int> order{nodes};
  std::vector<std::pair<int, int>> pairs;
  std::vector<int> waiting;
  for (int node = 1; node < nodes; ++node) waiting.push_back(node);
  while (!waiting.empty()) {
    const std::size_t pick =
        static_cast<std::size_t>(random.Between(0, static_cast<int>(waiting.size()) - 1));
    const int node = waiting[pick];
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(pick));
    const int joined =
        order[static_cast<std::size_t>(random.Between(0, static_cast<int>(order.size()) - 1))];
    pairs.emplace_back(node, joined);
    order.push_back(node);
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
  for (const auto& [a, b] : SpanningTree(random, nodes))
    branches.push_back(ImpedanceBranch(random, a, b, kind));
  while (static_cast<int>(branches.size()) < count) {
    const int a = random.Between(1, nodes);
    int b = random.Between(1, nodes - 1);
    if (b >= a) ++b;
    branches.push_back(ImpedanceBranch(random, a, b, kind));
  }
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
