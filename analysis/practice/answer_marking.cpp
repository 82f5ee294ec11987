#include "practice/answer_marking.h"

#include <algorithm>
#include <cmath>

#include "format/complex_forms.h"

namespace volterna {
namespace {

// Half a unit of the tables' second decimal.
constexpr double kHalfUnit = 0.005;
// The share of a value its binary noise may reach.
constexpr double kNoise = 1e-9;

bool Agrees(double written, double exact) {
  return std::fabs(written - exact) <= kHalfUnit + kNoise * std::max(1.0, std::fabs(exact));
}

// The angle written against one exact angle, a turn either way allowed.
bool AngleAgrees(double written, double exact) {
  const double turns = std::round((written - exact) / 360);
  return Agrees(written - turns * 360, exact);
}

}  // namespace

bool RightAnswer(const WrittenAnswer& answer, Complex exact) {
  if (answer.form == AnswerForm::Rectangular) {
    return Agrees(answer.first, exact.re) && Agrees(answer.second, exact.im);
  }
  const double magnitude = Magnitude(exact.re, exact.im);
  if (!Agrees(answer.first, magnitude)) return false;
  if (magnitude < kHalfUnit) return true;
  return AngleAgrees(answer.second, AngleDegrees(exact.re, exact.im)) ||
         AngleAgrees(answer.second, ExactAngleDegrees(exact.re, exact.im));
}

}  // namespace volterna
