/*
 * Runs the full calculation on the page's saved circuit text and hands the page only what a
 * practice needs. QuietHost shows nothing and OneText serves only that text, so the run reads the
 * text and writes no file. PracticeForPage reports the circuit's kind, its node count and each
 * branch's node pair. CheckPracticeForPage solves the same text again and passes the answers to
 * CheckPractice, returning only each answer's mark name, its reason and the balance sentence.
 * Every call solves afresh; nothing is kept between calls.
 */
#include "web_core/page_practice.h"

#include <memory>
#include <optional>
#include <utility>

#include "format/print_channel.h"
#include "practice/practice_check.h"
#include "run/calculation_run.h"

namespace volterna {
namespace {

// OneText returns the saved text whatever name is asked for, so the run gets the saved text under
// this name.
constexpr const char* kCircuitName = "qarku.txt";

// A calculation that tells nothing and writes no file: only its solved
// circuit is wanted.
class QuietHost : public CalculationHost {
 public:
  void ShowMessage(const std::string&, MessageIcon) override {}
  void ClearPrintedText() override {}
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return nothing_; }

 private:
  NoChannel nothing_;
};

// Every read returns the one text whatever the name, and no results file is ever created, so the
// run writes nothing.
class OneText : public TextFileStore {
 public:
  explicit OneText(std::string text) : text_(std::move(text)) {}
  std::optional<std::string> ReadText(const std::string&) override { return text_; }
  std::unique_ptr<ResultsFile> CreateResults(const std::string&) override { return nullptr; }

 private:
  std::string text_;
};

// The circuit solved by the calculation's own run, as "Llogarit qarkun"
// solves it.
std::optional<SolvedCircuit> Solved(const std::string& savedText) {
  QuietHost host;
  OneText files(savedText);
  // The result's solved part is empty when the text cannot be calculated, and both callers then
  // return their empty default.
  return CalculateCircuit({kCircuitName, {}, "."}, host, files).solved;
}

const char* MarkName(AnswerMark mark) {
  switch (mark) {
    case AnswerMark::Blank:
      return "blank";
    case AnswerMark::Unread:
      return "unread";
    case AnswerMark::Right:
      return "right";
    case AnswerMark::Wrong:
      return "wrong";
  }
  // Reached only by a value outside the four enumerators, so the function never ends without a
  // return.
  return "";
}

std::vector<PageAnswerMark> PageMarks(const std::vector<MarkedAnswer>& marked) {
  std::vector<PageAnswerMark> marks;
  // One page mark per answer, in the answers' own order.
  for (const MarkedAnswer& answer : marked) marks.push_back({MarkName(answer.mark), answer.reason});
  return marks;
}

}  // namespace

PagePractice PracticeForPage(const std::string& savedText) {
  const std::optional<SolvedCircuit> solved = Solved(savedText);
  // A text that cannot be calculated gives the default, with calculable false and no branches.
  if (!solved) return {};
  PagePractice practice{
      true, solved->circuit.kind == CircuitKind::AC, solved->circuit.nodeCount, {}};
  for (const Branch& branch : solved->circuit.branches) {
    // A branch from node 2 to node 0 gives "2 - 0".
    practice.branches.push_back(std::to_string(branch.a.node) + " - " +
                                std::to_string(branch.b.node));
  }
  return practice;
}

PagePracticeCheck CheckPracticeForPage(const std::string& savedText,
                                       const std::vector<std::string>& potentials,
                                       const std::vector<std::string>& currents,
                                       const std::string& decimalSeparator) {
  const std::optional<SolvedCircuit> solved = Solved(savedText);
  if (!solved) return {};
  // The solved values stay here; only the marks and the balance sentence reach the page.
  const PracticeMarks marks = CheckPractice(*solved, {potentials, currents}, decimalSeparator);
  return {PageMarks(marks.potentials), PageMarks(marks.currents), marks.balance};
}

}  // namespace volterna
