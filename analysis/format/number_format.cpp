#include "format/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "circuit/rounding.h"

namespace volterna {
namespace {

// The digits of a number a style keeps at most.
constexpr int kFifteenDigits = 15;
constexpr int kFourDigits = 4;
// The equations view's plain form: exponents -4 to 3.
constexpr int kLowestPlainExponent = -4;
constexpr std::string_view kBeyondRange = "∞";

// A magnitude as its significant digits (no trailing zeros, at least one)
// and the decimal exponent of the first one: 1234.5 is "12345", 3.
struct Significant {
  std::string digits;
  int exponent = 0;
};

// `value` printed by the C library, whose conversions are exact: the
// decimal digits of the binary value, rounded to nearest with ties to even.
// The locale's decimal point is left for the caller to pass over.
template <std::size_t size>
std::string_view Printed(char (&buffer)[size], const char* format, int decimals, double value) {
  const int length = std::snprintf(buffer, size, format, decimals, value);
  return {buffer, static_cast<std::size_t>(length)};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Correctly rounded (ties to even on the exact binary value), whatever the
// C locale's decimal point.
Significant SignificantDigits(double magnitude, int count) {
  char buffer[64];
  const std::string_view text = Printed(buffer, "%.*e", count - 1, magnitude);
  const std::size_t e = text.find('e');  // d[.ddd]e[+-]x

  Significant significant;
  for (const char c : text.substr(0, e)) {
    if (IsDigit(c)) significant.digits += c;
  }
  while (significant.digits.size() > 1 && significant.digits.back() == '0') {
    significant.digits.pop_back();
  }
  for (std::size_t p = e + 2; p < text.size(); ++p) {
    significant.exponent = significant.exponent * 10 + (text[p] - '0');
  }
  if (text[e + 1] == '-') significant.exponent = -significant.exponent;
  return significant;
}

bool Plain(const Significant& significant, Digits digits) {
  const int exponent = significant.exponent;
  if (digits == Digits::FourSignificant) {
    return exponent >= kLowestPlainExponent && exponent < kFourDigits;
  }
  const int lastDecimalPlace = -exponent - 1 + static_cast<int>(significant.digits.size());
  return exponent < kFifteenDigits && (exponent >= 0 || lastDecimalPlace <= kFifteenDigits);
}

std::string PlainText(const Significant& significant, std::string_view separator) {
  const std::string& all = significant.digits;
  std::string text;
  if (significant.exponent < 0) {
    text.append(separator);
    text.append(static_cast<std::size_t>(-significant.exponent - 1), '0');
    return text.append(all);
  }
  const std::size_t whole = static_cast<std::size_t>(significant.exponent) + 1;
  if (all.size() <= whole) return text.append(all).append(whole - all.size(), '0');
  return text.append(all, 0, whole).append(separator).append(all, whole);
}

std::string ExponentText(const Significant& significant, std::string_view separator) {
  std::string text(1, significant.digits[0]);
  if (significant.digits.size() > 1) {
    text += separator;
    text += significant.digits.substr(1);
  }
  text += 'E';
  text += significant.exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(significant.exponent);
  if (magnitude >= 100) text += static_cast<char>('0' + magnitude / 100);
  text += static_cast<char>('0' + magnitude / 10 % 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// The hundredths nearest a magnitude below 2^53, halves away from zero,
// worked out on its exact binary value: magnitude = mantissa / 2^shift, so
// 100 · magnitude is a 60-bit integer over a power of two. Nothing for a
// larger magnitude. Coordinates are many and printing each through the C
// library would cost the drawing most of its time.
std::optional<std::uint64_t> NearestHundredths(double magnitude) {
  if (!(magnitude < 0x1p53)) return std::nullopt;
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;
  // Below 2^-11 a magnitude is nearer 0 than 0.005.
  if (shift >= 64) return 0;
  const std::uint64_t scaled = mantissa * 100;
  if (shift == 0) return scaled;
  const std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  return whole + (rest >= std::uint64_t{1} << (shift - 1) ? 1 : 0);
}

// Two decimals of a magnitude, halves away from zero, trailing zeros
// dropped.
std::string CoordinateDigits(double magnitude, std::string_view separator) {
  const std::optional<std::uint64_t> hundredths = NearestHundredths(magnitude);
  if (!hundredths) {
    // A whole number (or not a number at all): its digits alone, in a
    // buffer long enough for the largest double's.
    char buffer[400];
    return std::string(Printed(buffer, "%.*f", 0, magnitude));
  }
  std::string text = std::to_string(*hundredths / 100);
  const auto cents = static_cast<int>(*hundredths % 100);
  if (cents == 0) return text;
  text.append(separator);
  text += static_cast<char>('0' + cents / 10);
  if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  return text;
}

// The digits of |value|, without a sign.
std::string DigitsText(double value, Digits digits, std::string_view separator) {
  const double magnitude = std::fabs(value);
  if (digits == Digits::Coordinate) return CoordinateDigits(magnitude, separator);
  if (!std::isfinite(magnitude)) {
    return std::string(digits == Digits::FourSignificant ? kBeyondRange : "0");
  }
  if (magnitude == 0) return "0";
  const Significant significant = SignificantDigits(
      magnitude, digits == Digits::FourSignificant ? kFourDigits : kFifteenDigits);
  return Plain(significant, digits) ? PlainText(significant, separator)
                                    : ExponentText(significant, separator);
}

}  // namespace

std::string FormatNumber(double value, NumberStyle style, std::string_view separator) {
  const double written = style.digits == Digits::TwoDecimals ? RoundTo2Decimals(value) : value;
  const std::string digits = DigitsText(written, style.digits, separator);
  const bool negative = written < 0 && digits != "0";
  std::string text;
  if (negative) {
    text += '-';
  } else if (style.spacing == Spacing::ItemBlanks) {
    text += ' ';
  }
  text += digits;
  if (style.spacing == Spacing::ItemBlanks) text += ' ';
  return text;
}

double RoundTo2Decimals(double value) {
  const double scaled = value * 100;
  if (!std::isfinite(scaled)) return value;
  return RoundHalfEven(scaled) / 100;
}

}  // namespace volterna
