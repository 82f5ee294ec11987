/*
 * Measures how far a set of node potentials misses the assembled nodal equations, and says it in
 * an Albanian sentence. LargestImbalance takes each row's residual from Residual and keeps the
 * largest; ImbalanceSentence rounds that magnitude to two decimals.
 */
#include "practice/current_balance.h"

#include "format/complex_forms.h"
#include "format/number_format.h"

namespace volterna {
namespace {

// Row k of Y · V' - J.
Complex Residual(const NodalSystem& system, const std::vector<Complex>& potentials, int k) {
  // The sum starts at −J_k, so adding each Y(k,c)·V(c) leaves Y·V − J. The complex product is
  // written out in real and imaginary parts.
  Complex sum{-system.j[k].re, -system.j[k].im};
  for (int c = 1; c < system.nodeCount; ++c) {
    const Complex y = system.y[k][c];
    // The potentials must hold nodeCount − 1 values, and column c reads entry c − 1.
    const Complex v = potentials[static_cast<std::size_t>(c - 1)];
    sum.re += y.re * v.re - y.im * v.im;
    sum.im += y.re * v.im + y.im * v.re;
  }
  return sum;
}

}  // namespace

Imbalance LargestImbalance(const NodalSystem& system, const std::vector<Complex>& potentials) {
  Imbalance largest;
  for (int k = 1; k < system.nodeCount; ++k) {
    const Complex residual = Residual(system, potentials, k);
    const double magnitude = Magnitude(residual.re, residual.im);
    // Node 0 means nothing is chosen yet, so the first row is always taken, and the strict > keeps
    // the lowest node among equals. With nodeCount below 2 the result is node 0, magnitude 0.
    if (largest.node == 0 || magnitude > largest.magnitude) largest = {k, magnitude};
  }
  return largest;
}

std::string ImbalanceSentence(const Imbalance& imbalance, std::string_view decimalSeparator) {
  std::string sentence = "Në nyjen " + std::to_string(imbalance.node) + " rrymat nuk balancohen: ";
  const std::string current =
      FormatNumber(imbalance.magnitude, {Digits::TwoDecimals, Spacing::NoBlanks}, decimalSeparator);
  // A current that rounds to "0" at two decimals is below 0.005 A, so the sentence states that
  // bound instead.
  if (current == "0")
    return sentence.append("mbetet më pak se 0").append(decimalSeparator).append("005 A.");
  sentence.append("mbeten ");
  // In a sentence a number below 1 keeps its 0 before the separator.
  if (current.starts_with(decimalSeparator)) sentence += '0';
  return sentence.append(current).append(" A.");
}

}  // namespace volterna
