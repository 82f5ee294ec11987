#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"

namespace volterna {

// The form a student wrote a value in.
enum class AnswerForm {
  Rectangular,  // a + jb: first the real part, second the imaginary part
  Polar,        // M∠θ: first the magnitude, second the angle in degrees
};

// A value as the student wrote it, each component as typed.
struct WrittenAnswer {
  AnswerForm form = AnswerForm::Rectangular;
  double first = 0;
  double second = 0;
};

// Why an answer cannot be read: a short Albanian sentence.
struct AnswerRefusal {
  std::string reason;
};

// Reads a value as a student types it. In AC: "a + jb" with its terms in
// either order ("-21.92 + j9.04", "-21.92+j 9.04", "9.04j - 21.92", "j9.04",
// "-21.92", "-j" for -1j), or "M∠θ" with "<" for a keyboard without "∠"
// and an optional degree sign ("23.71∠157.58°", "23.71 < -22.4"). In DC a
// plain real number; a j or an angle is refused with its reason. Numbers
// take a comma or a point as the decimal separator and an optional E
// exponent; blanks may stand between the pieces, never inside a number. The
// unit may be "j" or "i", as in a circuit file, and "−" stands for "-".
std::variant<WrittenAnswer, AnswerRefusal> ReadAnswer(std::string_view text, CircuitKind kind);

// Whether the text holds nothing but blanks: an answer not given.
bool BlankAnswer(std::string_view text);

// The value an answer stands for, a polar one turned with the full value
// of pi.
Complex ValueOf(const WrittenAnswer& answer);

}  // namespace volterna
