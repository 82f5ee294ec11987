/*
 * Writes exercise values, held as whole tenths, as the decimal text a user types, then joins them
 * into a circuit file. TenthsText writes one value, ComplexText builds a complex field from two of
 * them, and ExerciseText lays out the labels, the counts and one field line per branch.
 */
#include "exercise/exercise_text.h"

#include <cstdlib>
#include <string>

namespace volterna {

// The sign is written apart from the magnitude: -5 gives "-", "0" and ".5", that is "-0.5", a sign
// that dividing -5 by 10 would lose since the quotient is 0.
std::string TenthsText(Tenths value) {
  std::string text = value < 0 ? "-" : "";
  const int magnitude = std::abs(value);
  text += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) text.append(".").append(std::to_string(magnitude % 10));
  return text;
}

std::string ComplexText(Tenths re, Tenths im) {
  // A zero imaginary part writes the real part alone. A zero real part gives a signed "j" term:
  // (0, -40) is "-j4". Otherwise the sign becomes the joiner: (150, -25) is "15 - j2.5".
  if (im == 0) return TenthsText(re);
  const std::string imaginary = std::string("j").append(TenthsText(std::abs(im)));
  if (re == 0) return im < 0 ? std::string("-").append(imaginary) : imaginary;
  return TenthsText(re).append(im < 0 ? " - " : " + ").append(imaginary);
}

std::string ExerciseText(int nodes, const std::vector<ExerciseBranch>& branches) {
  std::string text = "numëri i nyjeve:\r\n";
  text.append(std::to_string(nodes)).append("\r\n");
  text.append("numëri i degëve:\r\n");
  text.append(std::to_string(branches.size())).append("\r\n");
  text.append("Informacioni për degët (referoju figurës):\r\n");
  text.append("NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   \r\n");
  // Branches are written in the order given, each as a, b and then the three complex fields.
  for (const ExerciseBranch& branch : branches) {
    text.append(std::to_string(branch.a)).append(", ").append(std::to_string(branch.b));
    text.append(", ").append(ComplexText(branch.r, branch.x));
    text.append(", ").append(ComplexText(branch.er, branch.ei));
    text.append(", ").append(ComplexText(branch.jr, branch.ji)).append("\r\n");
  }
  return text;
}

}  // namespace volterna
