#include "circuit/leading_number.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace volterna {

namespace {

// Beyond this power of ten no double exists, and below its negative every
// double is 0; checking first keeps absurd exponents away from the conversion.
constexpr long long kDecimalExponentLimit = 400;

// Exponent digits stop counting here: the value is already far beyond the
// limit above, and the sum cannot overflow.
constexpr long long kExponentDigitsCap = 1'000'000'000;

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

[[noreturn]] void TooLarge() { throw std::range_error("a number too large for double precision"); }

// Reads a text left to right, stepping over the characters that never count.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  std::size_t Position() const { return i_; }
  void MoveTo(std::size_t position) { i_ = position; }
  // The next character that counts, or '\0' at the end.
  char Peek() {
    while (i_ < text_.size() && IsSkipped(text_[i_])) ++i_;
    return i_ < text_.size() ? text_[i_] : '\0';
  }
  void Take() { ++i_; }

 private:
  std::string_view text_;
  std::size_t i_ = 0;
};

struct Mantissa {
  bool negative = false;
  std::string whole;
  std::string fraction;
  std::size_t end = 0;
};

Mantissa ScanMantissa(Cursor& cursor) {
  Mantissa m;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    m.negative = cursor.Peek() == '-';
    cursor.Take();
  }
  bool point = false;
  for (char c = cursor.Peek(); IsDigit(c) || (c == '.' && !point); c = cursor.Peek()) {
    if (c == '.') {
      point = true;
    } else {
      (point ? m.fraction : m.whole) += c;
    }
    cursor.Take();
    m.end = cursor.Position();
  }
  return m;
}

// The exponent, taken only when at least one digit follows its letter;
// `end` moves past it then.
long long ScanExponent(Cursor& cursor, std::size_t& end) {
  cursor.MoveTo(end);
  if (!IsExponentLetter(cursor.Peek())) return 0;
  cursor.Take();
  bool negative = false;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    negative = cursor.Peek() == '-';
    cursor.Take();
  }
  bool digits = false;
  long long value = 0;
  while (IsDigit(cursor.Peek())) {
    if (value < kExponentDigitsCap) value = value * 10 + (cursor.Peek() - '0');
    digits = true;
    cursor.Take();
    end = cursor.Position();
  }
  if (!digits) return 0;
  return negative ? -value : value;
}

// The power of ten of the first non-zero digit, or nothing for a zero.
std::optional<long long> OrderOfMagnitude(const Mantissa& m) {
  const std::size_t w = m.whole.find_first_not_of('0');
  if (w != std::string::npos) return static_cast<long long>(m.whole.size() - w) - 1;
  const std::size_t f = m.fraction.find_first_not_of('0');
  if (f != std::string::npos) return -static_cast<long long>(f) - 1;
  return std::nullopt;
}

double NumberValue(const Mantissa& m, long long exponent) {
  // Where the first non-zero digit stands decides the order of magnitude
  // before any conversion, so absurd exponents cannot mislead it.
  const std::optional<long long> order = OrderOfMagnitude(m);
  if (!order) return 0.0;
  const long long magnitude = *order + exponent;
  if (magnitude > kDecimalExponentLimit) TooLarge();
  if (magnitude < -kDecimalExponentLimit) return 0.0;

  const std::string text = (m.whole.empty() ? std::string("0") : m.whole) + '.' + m.fraction + 'e' +
                           std::to_string(exponent);
  double value = 0;
  // Correctly rounded, as the standard library's from_chars, on every
  // toolchain. A value beyond the doubles comes back infinite; one below
  // them, 0, taken without its sign.
  const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) TooLarge();
  if (value == 0) return 0.0;
  return m.negative ? -value : value;
}

}  // namespace

NumberScan ScanLeadingNumber(std::string_view text) {
  Cursor cursor(text);
  cursor.Peek();
  const std::size_t begin = cursor.Position();
  const Mantissa mantissa = ScanMantissa(cursor);
  if (mantissa.whole.empty() && mantissa.fraction.empty()) return {};  // no number: 0

  std::size_t end = mantissa.end;
  const long long exponent = ScanExponent(cursor, end);
  return {NumberValue(mantissa, exponent), true, begin, end};
}

double LeadingNumber(std::string_view text) { return ScanLeadingNumber(text).value; }

}  // namespace volterna
