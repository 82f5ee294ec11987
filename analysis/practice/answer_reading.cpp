/*
 * Reads a typed answer as a complex number, either rectangular a + jb or polar M∠θ, or returns a
 * refusal message saying why it cannot. ReadAnswer first splits the whole text into number and
 * symbol tokens, refusing an unknown character or a badly ended number. It then reads the tokens
 * as polar when any angle sign appears and as rectangular otherwise, through a TokenWalk. Both
 * readers must use every token. A DC circuit refuses any angle or imaginary unit. BlankAnswer
 * tests for an empty or blank-only text, and ValueOf turns a read answer back into parts.
 */
#include "practice/answer_reading.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include "circuit/leading_number.h"

namespace volterna {
namespace {

constexpr std::string_view kAngleSign = "∠";
constexpr std::string_view kDegreeSign = "°";
constexpr std::string_view kMinusSign = "−";
// Matched by its UTF-8 bytes, so a no-break space counts as a blank like space and tab.
constexpr std::string_view kNoBreakSpace = "\u00A0";

constexpr std::string_view kNotReadAc =
    "Nuk lexohet: shkruani a + jb ose M∠θ, p.sh. 3 - j4 ose 5∠-53.13°.";
constexpr std::string_view kNotReadDc = "Nuk lexohet: shkruani një numër real, p.sh. -12.5.";
constexpr std::string_view kNotPolar = "Forma polare shkruhet M∠θ (ose M<θ), p.sh. 5∠-53.13°.";
constexpr std::string_view kUnitInDc = "Qarku është DC: përgjigja është numër real, pa pjesë j.";
constexpr std::string_view kAngleInDc = "Qarku është DC: përgjigja është numër real, pa kënd.";
constexpr std::string_view kTwoReal = "Dy pjesë reale: shkruani a + jb.";
constexpr std::string_view kTwoImaginary = "Dy pjesë imagjinare: shkruani a + jb.";
constexpr std::string_view kNegativeMagnitude = "Moduli M në M∠θ nuk mund të jetë negativ.";

enum class TokenKind { Number, Plus, Minus, Unit, Angle, Degree };

struct Token {
  TokenKind kind = TokenKind::Number;
  double value = 0;
};

using Tokens = std::vector<Token>;
using Reading = std::variant<WrittenAnswer, AnswerRefusal>;

AnswerRefusal Refused(std::string_view reason) { return {std::string(reason)}; }

AnswerRefusal Quoted(std::string_view before, std::string_view quoted, std::string_view after) {
  return {std::string(before).append("«").append(quoted).append("»").append(after)};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '.' || c == ','; }

// The bytes of the UTF-8 character that starts the text.
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The length comes from the lead byte alone: 1 below 0xC0, then 2, 3 or 4. It is clamped so a
  // truncated character at the end never runs past the text, and an unknown character is quoted
  // whole.
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size());
}

// The length of the number the text starts with: digits with at most one
// separator, at least one digit, then an optional exponent; 0 when it does
// not start with one.
std::size_t NumberLength(std::string_view text) {
  std::size_t end = 0;
  bool digits = false;
  bool separator = false;
  // Only the first separator belongs to the number, so "1.2.3" stops at its second point.
  for (; end < text.size(); ++end) {
    if (IsDigit(text[end])) {
      digits = true;
    } else if (IsSeparator(text[end]) && !separator) {
      separator = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  std::size_t exponent = end + 1;
  // An exponent counts only when a digit follows the "e" and its optional sign. In "2e" the number
  // ends at "2", and the lone "e" is then refused as an unknown character.
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
      end = exponent;
    }
  }
  return end;
}

// The run of digits and separators a number that does not end well runs
// on with, for the refusal to quote.
std::size_t RunLength(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && (IsDigit(text[end]) || IsSeparator(text[end]))) ++end;
  return end;
}

// The number's value, its comma read as a point.
std::variant<double, AnswerRefusal> NumberValue(std::string_view number) {
  // Both "2,5" and "2.5" read as 2.5. A std::range_error from LeadingNumber becomes a refusal
  // quoting the number as it was typed.
  std::string pointed(number);
  for (char& c : pointed) {
    if (c == ',') c = '.';
  }
  try {
    return LeadingNumber(pointed);
  } catch (const std::range_error&) {
    return Quoted("Numri ", number, " është shumë i madh.");
  }
}

std::optional<TokenKind> SymbolAt(std::string_view text, std::size_t& length) {
  struct Symbol {
    std::string_view spelling;
    TokenKind kind;
  };
  static constexpr Symbol kSymbols[] = {
      {"+", TokenKind::Plus},         {"-", TokenKind::Minus},
      {kMinusSign, TokenKind::Minus}, {"j", TokenKind::Unit},
      {"J", TokenKind::Unit},         {"i", TokenKind::Unit},
      {"I", TokenKind::Unit},         {kAngleSign, TokenKind::Angle},
      {"<", TokenKind::Angle},        {kDegreeSign, TokenKind::Degree},
  };
  for (const Symbol& symbol : kSymbols) {
    if (text.starts_with(symbol.spelling)) {
      length = symbol.spelling.size();
      return symbol.kind;
    }
  }
  return std::nullopt;
}

std::size_t BlankLength(std::string_view text) {
  // Requires non-empty text; every caller checks that first.
  if (text[0] == ' ' || text[0] == '\t') return 1;
  return text.starts_with(kNoBreakSpace) ? kNoBreakSpace.size() : 0;
}

std::variant<Tokens, AnswerRefusal> Tokenized(std::string_view text) {
  Tokens tokens;
  while (!text.empty()) {
    std::size_t length = BlankLength(text);
    if (length > 0) {
      text.remove_prefix(length);
      continue;
    }
    if (const std::optional<TokenKind> symbol = SymbolAt(text, length)) {
      tokens.push_back({*symbol, 0});
      text.remove_prefix(length);
      continue;
    }
    length = NumberLength(text);
    // A character that starts neither a symbol nor a number is quoted as unknown; a leading
    // separator is left to the number check below.
    if (length == 0 && !IsSeparator(text[0])) {
      return Quoted("Shenja ", text.substr(0, CharacterLength(text)), " nuk njihet.");
    }
    // A lone separator, or a number running straight on into a digit or separator as in "1.2.3",
    // is refused quoting the longer of the number and the run.
    if (length == 0 ||
        (length < text.size() && (IsDigit(text[length]) || IsSeparator(text[length])))) {
      return Quoted("Numri ", text.substr(0, std::max(length, RunLength(text))), " nuk lexohet.");
    }
    const auto value = NumberValue(text.substr(0, length));
    if (const auto* refusal = std::get_if<AnswerRefusal>(&value)) return *refusal;
    tokens.push_back({TokenKind::Number, std::get<double>(value)});
    text.remove_prefix(length);
  }
  return tokens;
}

bool Holds(const Tokens& tokens, TokenKind kind) {
  for (const Token& token : tokens) {
    if (token.kind == kind) return true;
  }
  return false;
}

// Walks the tokens one by one.
class TokenWalk {
 public:
  explicit TokenWalk(const Tokens& tokens) : tokens_(tokens) {}
  bool AtEnd() const { return next_ == tokens_.size(); }
  bool Take(TokenKind kind) {
    if (AtEnd() || tokens_[next_].kind != kind) return false;
    ++next_;
    return true;
  }
  std::optional<double> TakeNumber() {
    if (AtEnd() || tokens_[next_].kind != TokenKind::Number) return std::nullopt;
    return tokens_[next_++].value;
  }
  // +1 or -1 for a sign taken, 0 where there is none.
  int TakeSign() {
    if (Take(TokenKind::Plus)) return 1;
    if (Take(TokenKind::Minus)) return -1;
    return 0;
  }

 private:
  const Tokens& tokens_;
  std::size_t next_ = 0;
};

// M∠θ: an optional "+" before M, an optional sign before θ, an optional
// degree sign after it.
Reading ReadPolar(TokenWalk walk) {
  // The sign before M is taken so that "-5∠30" can be refused as a negative magnitude rather than
  // as a bad form; a malformed form is reported first.
  const int magnitudeSign = walk.TakeSign();
  const std::optional<double> magnitude = walk.TakeNumber();
  if (!magnitude || !walk.Take(TokenKind::Angle)) return Refused(kNotPolar);
  if (magnitudeSign < 0) return Refused(kNegativeMagnitude);
  const int angleSign = walk.TakeSign();
  const std::optional<double> angle = walk.TakeNumber();
  // The degree sign is optional; the end check then refuses anything after it, as in "5∠30°2".
  walk.Take(TokenKind::Degree);
  if (!angle || !walk.AtEnd()) return Refused(kNotPolar);
  // The angle stays in degrees as typed, with its sign applied; ValueOf converts it.
  return WrittenAnswer{AnswerForm::Polar, *magnitude, angleSign < 0 ? -*angle : *angle};
}

// A term of a + jb: its sign (required but for the first), then a number,
// "j", "j" and a number, or a number and "j".
struct Term {
  bool imaginary = false;
  double value = 0;
};

std::optional<Term> TakeTerm(TokenWalk& walk, bool first) {
  const int sign = walk.TakeSign();
  // Every term after the first needs a sign, so "3 4j" is refused while "3 + 4j" is read.
  if (sign == 0 && !first) return std::nullopt;
  Term term;
  if (const std::optional<double> number = walk.TakeNumber()) {
    // A number then an optional unit: "4j" is imaginary 4 and "4" is real 4.
    term = {walk.Take(TokenKind::Unit), *number};
  } else if (walk.Take(TokenKind::Unit)) {
    // A bare "j" stands for 1: "3 - j" reads as 3 and -1, and "3 - j4" as 3 and -4.
    term = {true, walk.TakeNumber().value_or(1.0)};
  } else {
    return std::nullopt;
  }
  if (sign < 0) term.value = -term.value;
  return term;
}

Reading ReadRectangular(TokenWalk walk, CircuitKind kind) {
  const std::string_view notRead = kind == CircuitKind::AC ? kNotReadAc : kNotReadDc;
  const std::optional<Term> one = TakeTerm(walk, true);
  if (!one) return Refused(notRead);
  if (walk.AtEnd()) {
    // A single term leaves the other part 0: "-j2" gives 0 and -2.
    return WrittenAnswer{AnswerForm::Rectangular, one->imaginary ? 0 : one->value,
                         one->imaginary ? one->value : 0};
  }
  const std::optional<Term> two = TakeTerm(walk, false);
  if (!two || !walk.AtEnd()) return Refused(notRead);
  // Two real or two imaginary terms get their own message, as "3 + 4" does.
  if (one->imaginary == two->imaginary) return Refused(one->imaginary ? kTwoImaginary : kTwoReal);
  // The order of the terms is free: "j4 + 3" reads like "3 + j4".
  const Term& real = one->imaginary ? *two : *one;
  const Term& imaginary = one->imaginary ? *one : *two;
  return WrittenAnswer{AnswerForm::Rectangular, real.value, imaginary.value};
}

}  // namespace

bool BlankAnswer(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = BlankLength(text);
    // Any character other than a blank makes the answer non-blank; empty text counts as blank.
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::variant<WrittenAnswer, AnswerRefusal> ReadAnswer(std::string_view text, CircuitKind kind) {
  const auto tokenized = Tokenized(text);
  if (const auto* refusal = std::get_if<AnswerRefusal>(&tokenized)) return *refusal;
  const Tokens& tokens = std::get<Tokens>(tokenized);
  const bool polar = Holds(tokens, TokenKind::Angle);
  // The DC rules run only after tokenizing, so an unreadable character is reported before them.
  if (kind == CircuitKind::DC && polar) return Refused(kAngleInDc);
  if (kind == CircuitKind::DC && Holds(tokens, TokenKind::Unit)) return Refused(kUnitInDc);
  return polar ? ReadPolar(TokenWalk(tokens)) : ReadRectangular(TokenWalk(tokens), kind);
}

Complex ValueOf(const WrittenAnswer& answer) {
  if (answer.form == AnswerForm::Rectangular) return {answer.first, answer.second};
  // 5∠-53.13° gives about 3 and -4, since the angle in degrees is turned into radians for cos and
  // sin.
  const double radians = answer.second * std::numbers::pi / 180;
  return {answer.first * std::cos(radians), answer.first * std::sin(radians)};
}

}  // namespace volterna
