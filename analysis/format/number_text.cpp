/*
 * Writes a double's magnitude as text with at most 15 significant digits, in plain or exponent
 * form, using a decimal separator the caller gives; RoundTo2Decimals rounds a value to hundredths.
 * NumberText formats through std::to_chars in scientific notation and reads the digits and
 * exponent back out of that text to choose the form, so the C locale never enters.
 */
#include "format/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "circuit/rounding.h"

namespace volterna {

std::string NumberText(double value, std::string_view separator) {
  const double v = std::fabs(value);
  if (!std::isfinite(v) || v == 0) return "0";

  // 15 significant digits, correctly rounded (ties to even on the exact
  // binary value), independent of the C locale: d.dddddddddddddde[+-]x.
  char buffer[64];
  // Precision 14 gives one digit before the point and 14 after it, 15 significant digits in all:
  // 0.1 / 3 gives "3.33333333333333e-02".
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');

  // The significant digits without trailing zeros (at least one).
  char digits[16];
  int count = 0;
  digits[count++] = text[0];
  // Starting at 2 passes over the point after the first digit, so digits never holds more than 15.
  for (std::size_t p = 2; p < e; ++p) digits[count++] = text[p];
  while (count > 1 && digits[count - 1] == '0') --count;
  const std::string_view all(digits, static_cast<std::size_t>(count));

  int exponent = 0;
  for (std::size_t p = e + 2; p < text.size(); ++p) exponent = exponent * 10 + (text[p] - '0');
  if (text[e + 1] == '-') exponent = -exponent;

  const bool tooLarge = exponent >= 15;
  // The count is the zeros after the separator plus the significant digits: 1.5E-15 needs 14 + 2 =
  // 16 and takes exponent form, while 1E-15 needs 14 + 1 = 15 and stays plain.
  const bool tooSmall = exponent < 0 && (-exponent - 1) + count > 15;

  std::string out;
  out.reserve(32);
  if (tooLarge || tooSmall) {
    out += digits[0];
    if (count > 1) {
      out += separator;
      out += all.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    // A double's decimal exponent stays below 1000, so three digits are the most it needs.
    if (magnitude >= 100) out += static_cast<char>('0' + magnitude / 100);
    out += static_cast<char>('0' + magnitude / 10 % 10);
    out += static_cast<char>('0' + magnitude % 10);
  } else if (exponent < 0) {
    out += separator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += all;
  } else {
    // For 1234.5 the digits are "12345" and the exponent is 3, so whole is 4 and the text is
    // "1234", the separator, then "5"; for 1200 it is "12" and two zeros.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (all.size() <= whole) {
      out += all;
      out.append(whole - all.size(), '0');
    } else {
      out += all.substr(0, whole);
      out += separator;
      out += all.substr(whole);
    }
  }
  return out;
}

double RoundTo2Decimals(double value) {
  const double scaled = value * 100;
  if (!std::isfinite(scaled)) return value;
  return RoundHalfEven(scaled) / 100;
}

}  // namespace volterna
