#pragma once

#include <string_view>

#include "print_rules.h"

namespace volterna {

// The polar form of re + j im, written at the current print position of both
// printers (the window's and the results file's). Writes nothing when
// `circuitKind` is "DC", never a line end.
void FormatComplex(double re, double im, std::string_view circuitKind, ColumnPrinter& window,
                   ColumnPrinter& file);

// The polar form of re + j im on one printer, as FormatComplex writes it in
// AC (the caller decides whether the circuit is AC).
void WritePolarForm(ColumnPrinter& printer, double re, double im);

// The magnitude as FormatComplex computes it: sqrt(re*re + im*im), or, only
// when those squares overflow, std::hypot.
double Magnitude(double re, double im);

// The angle in degrees as FormatComplex computes it, with two refinements (a
// negative real value with imaginary part 0 gets 180; no quadrant
// correction for a real part of magnitude below 1e-06).
double AngleDegrees(double re, double im);

}  // namespace volterna
