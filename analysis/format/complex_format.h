#pragma once

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "format/print_rules.h"

namespace volterna {

// The polar form of a value, written at the current print position of both
// printers (the window's and the results file's). Writes nothing in DC,
// never a line end.
void FormatComplex(Complex value, CircuitKind kind, ColumnPrinter& window, ColumnPrinter& file);

// The polar form of a value on one printer, as FormatComplex writes it in
// AC (the caller decides whether the circuit is AC).
void WritePolarForm(ColumnPrinter& printer, Complex value);

// The magnitude as FormatComplex computes it: sqrt(re*re + im*im), or, only
// when those squares overflow, std::hypot.
double Magnitude(double re, double im);

// The angle in degrees as FormatComplex computes it, with two refinements (a
// negative real value with imaginary part 0 gets 180; no quadrant
// correction for a real part of magnitude below 1e-06).
double AngleDegrees(double re, double im);

}  // namespace volterna
