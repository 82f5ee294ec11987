#pragma once

#include <functional>
#include <string>

#include "format/print_channel.h"
#include "format/print_rules.h"

namespace volterna {

// "V1", "V2", ...: the unknown potential of a node.
std::string PotentialName(int node);

// A cell of an augmented matrix as printed.
struct MatrixCell {
  std::string text;
  Mark mark = Mark::None;
};

// Rows 1 ... N - 1 of an augmented matrix [Y | J] of `nodeCount` N nodes,
// under the column headings V1 ... V(N - 1) and J, the right-hand side
// (column N) behind a bar, then an empty line. The columns are as wide as
// the widest cell, so they line up. Where a line may take at most `widest`
// print columns (on paper), the matrix goes in blocks of as many of its
// columns as fit, one below the other, the right-hand side with the last;
// 0 sets no limit. The headings are a table's column headings, each row a
// group of its own.
void PrintMatrixBlocks(ColumnPrinter& printer, int nodeCount,
                       const std::function<MatrixCell(int row, int column)>& cell, int widest);

}  // namespace volterna
