/*
 * Helpers for the report's formula texts, built by appending string views. PrintChain lays out a
 * chain of equalities and folds it under a width limit.
 */
#include "report/formula_text.h"

#include "circuit/text_lines.h"
#include "format/complex_forms.h"

namespace volterna {

std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string BranchSymbol(std::string_view letter, int branch) {
  return Concat({letter, std::to_string(branch)});
}

std::string TypedTerm(Complex value) { return Bracketed(TypedForm(value)); }

std::string Subscript(int number) {
  static constexpr std::string_view kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  std::string text;
  // Each decimal digit of the number indexes the subscript table, so 12 gives "₁₂".
  for (const char digit : std::to_string(number)) text += kDigits[digit - '0'];
  return text;
}

std::string NumberList(const std::vector<int>& numbers) {
  std::string list;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The last two numbers are joined by " dhe " and the others by commas, so {2, 4, 6} gives "2,
    // 4 dhe 6". A single number stands alone, and an empty list gives "".
    if (i > 0) list += i + 1 == numbers.size() ? " dhe " : ", ";
    list += std::to_string(numbers[i]);
  }
  return list;
}

std::string Bracketed(const std::string& text) {
  // A blank, a '-' or a 'j' marks a sum, a negative or an imaginary value.
  const bool alone = text.find_first_of(" -j") == std::string::npos;
  return alone ? text : Concat({"(", text, ")"});
}

void PrintChain(ColumnPrinter& printer, int column, const std::string& name,
                const std::vector<std::string>& sides, int widest) {
  std::string line = name;
  for (const std::string& side : sides) line += Concat({" = ", side});
  // The width counts from column 1, so a 20-character line at column 10 fits only if widest is at
  // least 29.
  if (widest <= 0 || column - 1 + CharacterCount(line) <= widest) {
    printer.Tab(column);
    printer.Text(line);
    printer.EndLine();
    return;
  }
  printer.Tab(column);
  printer.Text(name);
  for (const std::string& side : sides) {
    // This puts each "=" one blank after the name, so the first side stays on the name's line and
    // the rest align under it.
    printer.Tab(column + CharacterCount(name) + 1);
    printer.Text(Concat({"= ", side}));
    printer.EndLine();
  }
}

}  // namespace volterna
