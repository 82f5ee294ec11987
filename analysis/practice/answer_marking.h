#pragma once

#include "circuit/complex_value.h"
#include "practice/answer_reading.h"

namespace volterna {

// The results tables round every rectangular part, magnitude and angle in
// degrees to two decimals. An answer is marked in the form it was written,
// component by component, against the exact value's component x: a
// component c is right when
//
//     |c - x| <= 0.005 + 1e-9 · max(1, |x|),
//
// half a unit of the second decimal, with a margin for the binary noise of
// x alone. Every rounding of x to two decimals lies within 0.005 of it, so a
// correctly rounded answer (or a more precise one) is right, halves rounded
// either way; one a unit of the second decimal or more off the rounded
// value lies at least 0.005 from x, and is accepted only where x lies at a
// half (within the margin), where it is the other rounding.
//
// A polar answer is never turned into parts, whose rounding it does not
// follow. Its angle is compared modulo 360, against the tables' angle
// (AngleDegrees, through pi rounded to 3.14159) and the exact one alike,
// which differ by less than 2e-4 degrees; it is not marked when the exact
// magnitude is below 0.005, where the tables' rounding leaves no angle to
// read.
bool RightAnswer(const WrittenAnswer& answer, Complex exact);

}  // namespace volterna
