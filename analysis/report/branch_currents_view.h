#pragma once

#include "format/print_rules.h"
#include "solve/solved_circuit.h"

namespace volterna {

// "Rrymat e degëve:": for every branch k from A to B, its current from the
// potentials, Ik = (V(A) − V(B) + Ek)/Zk + Jk (a source it lacks left out),
// then with the potentials as the solution shows them and the branch's
// values as typed, then the current as the calculation found it, the
// tables' branch current. Where a line may take at most `widest` print
// columns (on paper), a branch too long for one line puts each "= ..." on a
// line of its own; 0 sets no limit.
void PrintBranchCurrents(const SolvedCircuit& solved, ColumnPrinter& printer, int widest);

}  // namespace volterna
