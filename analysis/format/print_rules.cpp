/*
 * Keeps the print column of one channel while turning text items, numbers, tabs and zone moves
 * into channel calls. Each text advances column_ by its characters, and Blanks and EndLine set it
 * outright, so Tab and ZoneMove work out their blanks from it.
 */
#include "format/print_rules.h"

#include <utility>

#include "circuit/text_lines.h"
#include "format/number_format.h"

namespace volterna {

namespace {

// Print zones start at columns 1, 15, 29, ...: every this many columns.
constexpr int kPrintZoneWidth = 14;

}  // namespace

ColumnPrinter::ColumnPrinter(PrintChannel& channel, std::string decimalSeparator)
    : channel_(channel), separator_(std::move(decimalSeparator)) {}

void ColumnPrinter::Text(std::string_view text) { Text(text, Mark::None); }

void ColumnPrinter::Text(std::string_view text, Mark mark) {
  if (text.empty()) return;
  if (mark == Mark::None) {
    channel_.WriteText(text);
  } else {
    channel_.WriteMarkedText(text, mark);
  }
  // Counting characters rather than bytes moves the column by what a UTF-8 text shows.
  column_ += CharacterCount(text);
}

void ColumnPrinter::Number(double value) {
  Text(FormatNumber(value, {Digits::Fifteen, Spacing::ItemBlanks}, separator_));
}

void ColumnPrinter::Blanks(int count, int toColumn) {
  if (count <= 0) return;
  channel_.WriteBlanks(count, toColumn);
  // The column is set to the target rather than increased by count, so it matches where the
  // channel puts the next text.
  column_ = toColumn;
}

void ColumnPrinter::Tab(int column) {
  if (column_ < column) {
    Blanks(column - column_, column);
  } else if (column_ > column) {
    EndLine();
    // After the line end the column is 1, and column - 1 blanks reach the target; for column 1
    // Blanks writes nothing.
    Blanks(column - 1, column);
  }
}

void ColumnPrinter::ZoneMove() {
  // Column 14 gives (13 / 14 + 1) · 14 + 1 = 15; column 15 gives 29, so a column already on a zone
  // start moves to the next zone.
  const int nextZone = ((column_ - 1) / kPrintZoneWidth + 1) * kPrintZoneWidth + 1;
  Blanks(nextZone - column_, nextZone);
}

void ColumnPrinter::EndLine() {
  channel_.EndLine();
  column_ = 1;
}

}  // namespace volterna
