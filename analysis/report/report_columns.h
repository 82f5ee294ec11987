#pragma once

namespace volterna {

// Where the items of the results tables stand, in print columns; the
// equations view lines its node potentials up the same way.
// The row's label: the node number, or the branch's two nodes.
constexpr int kLabelColumn = 10;
// A node's potential, a branch's voltage, and that voltage's polar form.
constexpr int kValueColumn = 20;
// The polar form of a node's potential, after its rectangular form.
constexpr int kNodePolarColumn = 40;

}  // namespace volterna
