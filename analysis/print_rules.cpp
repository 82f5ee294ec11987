/*
 * Tracks a 1-based print column while text goes to a PrintChannel. Every write passes through Text
 * or Blanks, which advance column_, so Tab and ZoneMove can count the blanks to a target; EndLine
 * resets the column to 1.
 */
#include "print_rules.h"

#include <utility>

#include "number_text.h"

namespace volterna {

namespace {

// Print zones start at columns 1, 15, 29, ...: every this many columns.
constexpr int kPrintZoneWidth = 14;

}  // namespace

int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so the two-byte "ë"
    // counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

ColumnPrinter::ColumnPrinter(PrintChannel& channel, std::string decimalSeparator)
    : channel_(channel), separator_(std::move(decimalSeparator)) {}

void ColumnPrinter::Text(std::string_view text) {
  if (text.empty()) return;
  channel_.WriteText(text);
  column_ += CharacterCount(text);
}

std::string ColumnPrinter::NumberItem(double value) const {
  std::string item(1, value < 0 ? '-' : ' ');
  item += NumberText(value, separator_);
  item += ' ';
  return item;
}

void ColumnPrinter::Number(double value) { Text(NumberItem(value)); }

void ColumnPrinter::Blanks(int count, int toColumn) {
  if (count <= 0) return;
  channel_.WriteBlanks(count, toColumn);
  column_ = toColumn;
}

void ColumnPrinter::Tab(int column) {
  if (column_ < column) {
    Blanks(column - column_, column);
  } else if (column_ > column) {
    EndLine();
    Blanks(column - 1, column);
  }
}

void ColumnPrinter::ZoneMove() {
  // This gives the first zone start after the current column: from 1 or 14 it is 15, and from 15
  // it is 29.
  const int nextZone = ((column_ - 1) / kPrintZoneWidth + 1) * kPrintZoneWidth + 1;
  Blanks(nextZone - column_, nextZone);
}

void ColumnPrinter::EndLine() {
  channel_.EndLine();
  column_ = 1;
}

}  // namespace volterna
