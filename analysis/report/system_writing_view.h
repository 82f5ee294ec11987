#pragma once

#include "circuit/circuit.h"
#include "format/print_rules.h"
#include "solve/nodal_equations.h"

namespace volterna {

// "Si shkruhet sistemi:": for every node i, how the assembly came to its
// equation, as a teacher writes it from the circuit: Y(i,i), every Y(i,j)
// a branch touches and J(i), each as the sum of its branches' terms (1/Zk,
// Ek/Zk, Jk with their signs), then with the branches' values as typed, then
// the entry's value as the system holds it. The terms are those the
// assembly recorded; a branch from a node to itself, whose terms cancel, is
// named in a line of its own. Where a line may take at most `widest` print
// columns (on paper), an entry too long for one line puts each "= ..." on a
// line of its own; 0 sets no limit.
void PrintSystemWriting(const Circuit& circuit, const NodalSystem& system, ColumnPrinter& printer,
                        int widest);

}  // namespace volterna
