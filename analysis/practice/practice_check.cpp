/*
 * Marks a student's typed potentials and branch currents against a solved circuit. Marked sorts
 * one answer into blank, unread (with the refusal's reason), right or wrong, and keeps the value a
 * read answer stands for. CheckPractice runs it over every node and branch, then may pass the read
 * potentials to the current-balance check.
 */
#include "practice/practice_check.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "practice/answer_marking.h"
#include "practice/answer_reading.h"
#include "practice/current_balance.h"

namespace volterna {
namespace {

struct Marking {
  MarkedAnswer marked;
  std::optional<Complex> value;  // what a read answer stands for
};

Marking Marked(const std::vector<std::string>& answers, std::size_t index, Complex exact,
               CircuitKind kind) {
  // An index past the end of the list, or an answer of blanks only, gives the default Marking:
  // Blank, no reason and no value.
  if (index >= answers.size() || BlankAnswer(answers[index])) return {};
  const auto read = ReadAnswer(answers[index], kind);
  if (const auto* refusal = std::get_if<AnswerRefusal>(&read)) {
    return {{AnswerMark::Unread, refusal->reason}, std::nullopt};
  }
  const WrittenAnswer& answer = std::get<WrittenAnswer>(read);
  const AnswerMark mark = RightAnswer(answer, exact) ? AnswerMark::Right : AnswerMark::Wrong;
  return {{mark, {}}, ValueOf(answer)};
}

bool AnyWrong(const std::vector<MarkedAnswer>& marks) {
  return std::any_of(marks.begin(), marks.end(),
                     [](const MarkedAnswer& m) { return m.mark == AnswerMark::Wrong; });
}

}  // namespace

PracticeMarks CheckPractice(const SolvedCircuit& solved, const PracticeAnswers& answers,
                            std::string_view decimalSeparator) {
  const CircuitKind kind = solved.circuit.kind;
  PracticeMarks marks;
  std::vector<Complex> potentials;
  for (int node = 1; node < solved.potentials.nodeCount; ++node) {
    const auto index = static_cast<std::size_t>(node - 1);
    // The answer for node k sits at index k − 1 and is checked against the solution's potential at
    // node k.
    Marking marking = Marked(answers.potentials, index, solved.potentials.v[node], kind);
    if (marking.value) potentials.push_back(*marking.value);
    marks.potentials.push_back(std::move(marking.marked));
  }
  for (std::size_t k = 0; k < solved.branches.size(); ++k) {
    marks.currents.push_back(Marked(answers.currents, k, solved.branches[k].i, kind).marked);
  }
  // Only read answers, wrong ones included, grow `potentials`, so equal sizes mean every potential
  // was read and the values line up with the system's columns. For example, with three unknowns
  // and one blank there are 2 values against 3 marks, and balance stays empty.
  if (potentials.size() == marks.potentials.size() && AnyWrong(marks.potentials)) {
    marks.balance =
        ImbalanceSentence(LargestImbalance(solved.system, potentials), decimalSeparator);
  }
  return marks;
}

}  // namespace volterna
