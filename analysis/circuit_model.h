#pragma once

#include <array>
#include <string>

namespace volterna {

// Capacity of the fixed-size model: branch k lives at index k (0 unused),
// node numbers index the matrix rows and columns directly.
inline constexpr int kLastBranchIndex = 30;
inline constexpr int kLastRow = 20;
inline constexpr int kLastColumn = 21;

using BranchArray = std::array<double, kLastBranchIndex + 1>;
using NodalMatrix = std::array<std::array<double, kLastColumn + 1>, kLastRow + 1>;

// The state that the calculation stages share. It lives as long as the
// window and is never reset as a whole: each stage rewrites what it owns.
struct CircuitModel {
  double NodeCount = 0;
  double BranchCount = 0;

  BranchArray NodeA{};
  BranchArray NodeB{};
  BranchArray Zre{};  // R as read, then the admittance's real part G
  BranchArray Zim{};  // X as read, then the admittance's imaginary part
  BranchArray Ere{};
  BranchArray Eim{};
  BranchArray Jre{};
  BranchArray Jim{};
  BranchArray Ire{};
  BranchArray Iim{};

  NodalMatrix a{};  // real parts, a[row][column]
  NodalMatrix b{};  // imaginary parts

  // The system as assembled, kept before the solve eliminates a and b in
  // place: the equations view shows what was solved.
  NodalMatrix AssembledA{};
  NodalMatrix AssembledB{};

  std::string ReadStatus;
  // The line of the circuit file (from 1) at which the last reading stopped
  // on a failure, or the first line missing from a file that ends too early;
  // 0 after a reading that succeeded or could not open the file.
  int ReadStopLine = 0;
  std::string CircuitKind;
  std::string SolveStatus;
  std::string ResultsPath;
};

}  // namespace volterna
