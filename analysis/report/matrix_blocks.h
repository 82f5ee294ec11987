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

// How an augmented matrix is laid out.
struct MatrixLayout {
  // The line above the matrix that names it; it heads every block.
  std::string caption;
  // The widest line in print columns (on paper); 0 sets no limit.
  int widest = 0;
  // The columns before this one are unit columns, named in one line
  // instead of printed (1: none).
  int firstColumn = 1;
};

// Rows 1 ... N - 1 of an augmented matrix [Y | J] of `nodeCount` N nodes,
// each under its row's label R1 ... R(N - 1), under the column headings V1
// ... V(N - 1) and J, the right-hand side (column N) behind a bar, then an
// empty line. Each column is as wide as its widest cell, so they line up.
// Where a line may take at most `layout.widest` print columns, the matrix
// goes in blocks of as many of its columns as fit, one below the other, the
// right-hand side with the last. A block's caption and column headings are
// a table's column headings, which a page continuing the block repeats; its
// rows are one group, so that a block that fits a page stays in one piece.
void PrintMatrixBlocks(ColumnPrinter& printer, int nodeCount,
                       const std::function<MatrixCell(int row, int column)>& cell,
                       const MatrixLayout& layout);

}  // namespace volterna
