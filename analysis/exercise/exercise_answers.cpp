#include "exercise/exercise_answers.h"

#include <cstddef>
#include <string>
#include <utility>

#include "format/complex_forms.h"

namespace volterna {
namespace {

// Rounded to two decimals as the results tables round, written without
// their blanks.
constexpr NumberStyle kAnswerNumber{Digits::TwoDecimals, Spacing::NoBlanks};

// How many answers stand on a line, and how many character cells each
// takes: a complex value is wider.
constexpr int kDcAnswersPerLine = 5;
constexpr int kDcAnswerCells = 20;
constexpr int kAcAnswersPerLine = 3;
constexpr int kAcAnswerCells = 32;

// Answers named `name` and numbered from 1, in lines of columns.
class AnswerLines {
 public:
  AnswerLines(CircuitKind kind, std::string separator)
      : kind_(kind),
        separator_(std::move(separator)),
        perLine_(kind == CircuitKind::AC ? kAcAnswersPerLine : kDcAnswersPerLine),
        cells_(kind == CircuitKind::AC ? kAcAnswerCells : kDcAnswerCells) {}

  void Add(const std::string& name, const std::vector<Complex>& values) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      const int place = static_cast<int>(k) % perLine_;
      if (place == 0) lines_.emplace_back();
      if (place > 0) lines_.back().push_back({std::string(), 2, 1 + place * cells_, Mark::None});
      const std::string value =
          Joined(RectangularForm(values[k], kind_, kAnswerNumber, separator_));
      lines_.back().push_back({name + std::to_string(k + 1) + " = " + value, 0, 0, Mark::None});
    }
  }
  std::vector<PrintedLine> Lines() { return std::move(lines_); }

 private:
  CircuitKind kind_;
  std::string separator_;
  int perLine_;
  int cells_;
  std::vector<PrintedLine> lines_;
};

// An exercise's heading, kept with its answers, and the answers: the
// potentials but the grounded node's, then the branch currents, then an
// empty line.
std::vector<PrintedGroup> ExerciseAnswers(const Exercise& exercise, int number,
                                          const std::string& separator) {
  const SolvedCircuit& solved = exercise.solved;
  const PrintedLine heading{{"Ushtrimi " + std::to_string(number), 0, 0, Mark::None}};
  AnswerLines answers(solved.circuit.kind, separator);
  const auto& v = solved.potentials.v;
  answers.Add("V", std::vector<Complex>(v.begin() + 1, v.begin() + solved.potentials.nodeCount));
  std::vector<Complex> currents;
  for (const BranchResult& branch : solved.branches) currents.push_back(branch.i);
  answers.Add("I", currents);
  std::vector<PrintedLine> lines = answers.Lines();
  lines.emplace_back();
  return {{{heading}, true, false}, {std::move(lines), false, false}};
}

}  // namespace

ResultsDocument AnswersDocument(const std::vector<Exercise>& exercises, std::string subtitle,
                                const std::string& decimalSeparator) {
  // In the head's face and colour, as the task stood on the sheet.
  ResultsDocument document;
  document.title = "Përgjigjet";
  document.subtitle = std::move(subtitle);
  for (std::size_t k = 0; k < exercises.size(); ++k) {
    for (PrintedGroup& group :
         ExerciseAnswers(exercises[k], static_cast<int>(k) + 1, decimalSeparator))
      document.head.push_back(std::move(group));
  }
  return document;
}

}  // namespace volterna
