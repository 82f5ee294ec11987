/*
 * Formats numbers for the report. NumberText writes a value's magnitude, with its sign dropped,
 * using up to 15 significant digits and the given decimal separator. It switches to E notation
 * when the plain form would need more. RoundTo2Decimals rounds to two decimals, with halves to
 * even.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "model_index.h"

namespace volterna {

std::string NumberText(double value, std::string_view separator) {
  const double v = std::fabs(value);
  if (!std::isfinite(v) || v == 0) return "0";

  // 15 significant digits, correctly rounded (ties to even on the exact
  // binary value), independent of the C locale: d.dddddddddddddde[+-]x.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');

  std::string digits;
  digits += text[0];
  // The lead digit and the fraction without the point: "1.23450000000000e+02" becomes "12345" once
  // the trailing zeros are stripped, with exponent 2.
  digits += text.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int exponent = std::atoi(std::string(text.substr(e + 2)).c_str());
  if (text[e + 1] == '-') exponent = -exponent;

  const int count = static_cast<int>(digits.size());
  const bool tooLarge = exponent >= 15;
  // The leading zeros after the separator plus the digits must fit in 15: for 1.5e-15 that is 14 +
  // 2 = 16, so it prints as "1,5E-15" with a comma separator.
  const bool tooSmall = exponent < 0 && (-exponent - 1) + count > 15;

  std::string out;
  if (tooLarge || tooSmall) {
    out += digits[0];
    if (count > 1) {
      out += separator;
      out += digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out += separator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    // With the digits "12345", exponent 2 gives "123" and "45" around the separator, and exponent
    // 6 pads the digits to "1234500".
    if (digits.size() <= whole) {
      out = digits;
      out.append(whole - digits.size(), '0');
    } else {
      out = digits.substr(0, whole);
      out += separator;
      out += digits.substr(whole);
    }
  }
  return out;
}

double RoundTo2Decimals(double value) {
  const double scaled = value * 100;
  // A value whose hundredfold overflows is returned unchanged.
  if (!std::isfinite(scaled)) return value;
  return RoundHalfEven(scaled) / 100;
}

}  // namespace volterna
