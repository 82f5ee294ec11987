#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solve/solved_circuit.h"

namespace volterna {

// What became of one answer.
enum class AnswerMark {
  Blank,   // nothing written
  Unread,  // written, but not a value (its reason given)
  Right,
  Wrong,
};

struct MarkedAnswer {
  AnswerMark mark = AnswerMark::Blank;
  // Why an unread answer could not be read.
  std::string reason;
};

// The student's answers as typed: the potentials V1 ... V(N - 1) and the
// branch currents I1 ... (a shorter list leaves the rest blank).
struct PracticeAnswers {
  std::vector<std::string> potentials;
  std::vector<std::string> currents;
};

struct PracticeMarks {
  std::vector<MarkedAnswer> potentials;  // one per node 1 ... N - 1
  std::vector<MarkedAnswer> currents;    // one per branch
  // Where a wrong potential breaks the current balance (ImbalanceSentence),
  // once every potential is read and one of them is wrong; else empty.
  std::string balance;
};

// Every answer read and marked (RightAnswer) against the solved circuit:
// the potentials against the node table's, the currents against the branch
// table's branch currents.
PracticeMarks CheckPractice(const SolvedCircuit& solved, const PracticeAnswers& answers,
                            std::string_view decimalSeparator);

}  // namespace volterna
