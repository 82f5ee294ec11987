#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/complex_value.h"
#include "format/print_rules.h"

namespace volterna {

// The texts of the formulas that the equations view writes out.

// The pieces one after the other. (Appending, rather than adding strings
// to a literal, which GCC 12 misreads as an overlapping copy.)
std::string Concat(std::initializer_list<std::string_view> pieces);

// A minus sign of a formula, set apart from the hyphen of a number.
inline constexpr std::string_view kMinus = "−";

// A branch's quantity by its letter and number: "Z3", "E7", "J1".
std::string BranchSymbol(std::string_view letter, int branch);

// A value as the input gave it ("15 + j3", "-j4", "20"), in brackets
// unless it is a number of its own not below 0: a term of a formula.
std::string TypedTerm(Complex value);

// A number in subscript digits, "₁₂" for 12: the step of an entry a₁₂(i,j).
std::string Subscript(int number);

// "4", "4 dhe 6", "2, 4 dhe 6".
std::string NumberList(const std::vector<int>& numbers);

// A text in brackets unless it is a number of its own not below 0.
std::string Bracketed(const std::string& text);

// "name = side = side ..." from `column`, on one line; or, where a line may
// take at most `widest` print columns (0: no limit) and that one is longer,
// the name with the first "= side" and each further "= side" under it.
void PrintChain(ColumnPrinter& printer, int column, const std::string& name,
                const std::vector<std::string>& sides, int widest);

}  // namespace volterna
