#include "report/matrix_blocks.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "circuit/text_lines.h"
#include "report/formula_text.h"
#include "report/report_columns.h"

namespace volterna {
namespace {

// Blanks at least between two matrix columns, and after a row's label.
constexpr int kColumnGap = 3;
constexpr int kLabelGap = 2;
// The bar before the right-hand side and its blank.
constexpr int kBarWidth = 2;

using Cells = std::vector<std::vector<MatrixCell>>;

std::string RowLabel(int r) { return Concat({"R", std::to_string(r)}); }

std::string Heading(int c, int n) { return c == n ? "J" : PotentialName(c); }

// Each column's width: its widest cell or heading, and the gap after it.
std::vector<int> ColumnWidths(const Cells& cells, int n) {
  std::vector<int> widths(static_cast<std::size_t>(n) + 1, 0);
  for (int c = 1; c <= n; ++c) {
    int widest = CharacterCount(Heading(c, n));
    for (const auto& row : cells)
      widest = std::max(widest, CharacterCount(row[static_cast<std::size_t>(c - 1)].text));
    widths[static_cast<std::size_t>(c)] = widest + kColumnGap;
  }
  return widths;
}

// The blocks' first columns: as many columns as fit `widest` print columns
// beside the labels (and the bar before J), at least one; the right-hand
// side counts as column N.
std::vector<int> BlockStarts(const std::vector<int>& widths, int first, int n, int room) {
  std::vector<int> starts{first};
  int used = 0;
  for (int c = first; c <= n; ++c) {
    const int width = widths[static_cast<std::size_t>(c)] + (c == n ? kBarWidth : 0);
    if (room > 0 && used > 0 && used + width > room) {
      starts.push_back(c);
      used = 0;
    }
    used += width;
  }
  starts.push_back(n + 1);
  return starts;
}

class BlockPrinter {
 public:
  BlockPrinter(ColumnPrinter& printer, const Cells& cells, int n, const std::vector<int>& widths)
      : printer_(printer),
        cells_(cells),
        widths_(widths),
        n_(n),
        cells_column_(kLabelColumn + CharacterCount(RowLabel(n - 1)) + kLabelGap) {}

  // Matrix columns `first` up to `end` (not included), under the lines
  // `above` (the caption first).
  void Block(const std::vector<std::string>& above, int first, int end) {
    for (const std::string& line : above) {
      printer_.Tab(kLabelColumn);
      printer_.Text(line);
      printer_.EndLine();
    }
    for (int c = first; c < end; ++c) Cell(first, c, {Heading(c, n_), Mark::None});
    printer_.EndLine();
    printer_.EndGroup(LineGroup::ColumnHeadings);
    for (int r = 1; r < n_; ++r) {
      printer_.Tab(kLabelColumn);
      printer_.Text(RowLabel(r));
      for (int c = first; c < end; ++c)
        Cell(first, c, cells_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
      printer_.EndLine();
    }
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

 private:
  // A cell at its column of the block; the right-hand side behind a bar.
  void Cell(int first, int c, const MatrixCell& cell) {
    int column = cells_column_;
    for (int before = first; before < c; ++before)
      column += widths_[static_cast<std::size_t>(before)];
    if (c == n_) {
      printer_.Tab(column);
      printer_.Text("|");
      column += kBarWidth;
    }
    printer_.Tab(column);
    printer_.Text(cell.text, cell.mark);
  }

  ColumnPrinter& printer_;
  const Cells& cells_;
  const std::vector<int>& widths_;
  const int n_;
  const int cells_column_;
};

// The line that names the unit columns left out, before column `first`.
std::string UnitColumns(int first) {
  const int last = first - 1;
  if (last == 1) return "Kolona V1 është kolonë njësi (1 në rreshtin R1, 0 në të tjerët).";
  return Concat({"Kolonat V1 … ", PotentialName(last),
                 " janë kolona njësi (1 në rreshtin e vet, 0 në të tjerët)."});
}

}  // namespace

std::string PotentialName(int node) { return Concat({"V", std::to_string(node)}); }

void PrintMatrixBlocks(ColumnPrinter& printer, int nodeCount,
                       const std::function<MatrixCell(int row, int column)>& cell,
                       const MatrixLayout& layout) {
  const int n = nodeCount;
  if (n < 2) return;  // the reference node alone has no equation
  Cells cells(static_cast<std::size_t>(n - 1));
  for (int r = 1; r < n; ++r) {
    for (int c = 1; c <= n; ++c) cells[static_cast<std::size_t>(r - 1)].push_back(cell(r, c));
  }
  const std::vector<int> widths = ColumnWidths(cells, n);
  BlockPrinter blocks(printer, cells, n, widths);
  const int room = layout.widest <= 0 ? 0
                                      : layout.widest - (kLabelColumn - 1) -
                                            CharacterCount(RowLabel(n - 1)) - kLabelGap;
  const std::vector<int> starts = BlockStarts(widths, layout.firstColumn, n, room);
  std::vector<std::string> above{layout.caption};
  if (layout.firstColumn > 1) above.push_back(UnitColumns(layout.firstColumn));
  for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
    if (b > 0) above = {Concat({layout.caption, " (vazhdim)"})};
    blocks.Block(above, starts[b], starts[b + 1]);
  }
}

}  // namespace volterna
