#include "report/matrix_blocks.h"

#include <algorithm>
#include <vector>

#include "circuit/text_lines.h"
#include "report/report_columns.h"

namespace volterna {
namespace {

// Blanks at least between two matrix columns.
constexpr int kColumnGap = 3;

using Cells = std::vector<std::vector<MatrixCell>>;

int WidestCell(const Cells& cells) {
  int widest = 0;
  for (const auto& row : cells) {
    for (const MatrixCell& cell : row) widest = std::max(widest, CharacterCount(cell.text));
  }
  return widest;
}

// All the matrix's columns, or as many as fit `widest` print columns beside
// the indent and room for the bar; at least one. The right-hand side counts
// as column N.
int ColumnsPerBlock(int n, int width, int widest) {
  if (widest <= 0) return n;
  return std::clamp((widest - (kLabelColumn - 1) - 2) / width, 1, n);
}

// Matrix columns `first` up to `end` (not included), column N being the
// right-hand side, behind a bar; cells[r - 1][c - 1] is the cell (r, c).
void PrintBlock(ColumnPrinter& printer, const Cells& cells, int n, int first, int end, int width) {
  const int unknownsEnd = std::min(end, n);
  const bool withRhs = end > n;
  const auto column = [&](int c) { return kLabelColumn + (c - first) * width; };
  const int bar = column(unknownsEnd);
  const auto rhsColumn = [&](const std::string& text, Mark mark) {
    if (!withRhs) return;
    printer.Tab(bar);
    printer.Text("|");
    printer.Tab(bar + 2);
    printer.Text(text, mark);
  };

  for (int c = first; c < unknownsEnd; ++c) {
    printer.Tab(column(c));
    printer.Text(PotentialName(c));
  }
  rhsColumn("J", Mark::None);
  printer.EndLine();
  printer.EndGroup(LineGroup::ColumnHeadings);

  for (int r = 1; r < n; ++r) {
    const auto& row = cells[static_cast<std::size_t>(r - 1)];
    for (int c = first; c < unknownsEnd; ++c) {
      const MatrixCell& cell = row[static_cast<std::size_t>(c - 1)];
      printer.Tab(column(c));
      printer.Text(cell.text, cell.mark);
    }
    const MatrixCell& rhs = row[static_cast<std::size_t>(n - 1)];
    rhsColumn(rhs.text, rhs.mark);
    printer.EndLine();
    printer.EndGroup(LineGroup::Row);
  }
  printer.EndLine();
  printer.EndGroup(LineGroup::Row);
}

}  // namespace

std::string PotentialName(int node) {
  std::string name = "V";
  name += std::to_string(node);
  return name;
}

void PrintMatrixBlocks(ColumnPrinter& printer, int nodeCount,
                       const std::function<MatrixCell(int row, int column)>& cell, int widest) {
  const int n = nodeCount;
  if (n < 2) return;  // the reference node alone has no equation
  Cells cells(static_cast<std::size_t>(n - 1));
  for (int r = 1; r < n; ++r) {
    for (int c = 1; c <= n; ++c) cells[static_cast<std::size_t>(r - 1)].push_back(cell(r, c));
  }
  const int width = WidestCell(cells) + kColumnGap;
  const int perBlock = ColumnsPerBlock(n, width, widest);
  for (int first = 1; first <= n; first += perBlock) {
    PrintBlock(printer, cells, n, first, std::min(first + perBlock, n + 1), width);
  }
}

}  // namespace volterna
