#pragma once

#include <string>
#include <vector>

namespace volterna {

// What a practice of a circuit asks for, before any answer: how many
// potentials and branch currents, and what each branch joins. No value of
// the solution crosses to the page here.
struct PagePractice {
  // Whether the circuit can be calculated; else the calculation tells why.
  bool calculable = false;
  bool ac = false;
  int nodeCount = 0;  // N: the potentials asked for are V1 ... V(N - 1)
  // Each branch's nodes as "A - B", in branch order.
  std::vector<std::string> branches;
};
PagePractice PracticeForPage(const std::string& savedText);

// One answer's mark: "blank" | "unread" | "right" | "wrong", and why an
// unread answer could not be read.
struct PageAnswerMark {
  std::string mark;
  std::string reason;
};

// The marks of a check: only right or wrong, never the values themselves.
struct PagePracticeCheck {
  std::vector<PageAnswerMark> potentials;
  std::vector<PageAnswerMark> currents;
  // Where wrong potentials leave current over, or empty.
  std::string balance;
};
PagePracticeCheck CheckPracticeForPage(const std::string& savedText,
                                       const std::vector<std::string>& potentials,
                                       const std::vector<std::string>& currents,
                                       const std::string& decimalSeparator);

}  // namespace volterna
