/*
 * Turns the page's sheet form into a drawn exercise sheet. The form's texts are read as the
 * command line's options would read them, and the seed then draws the exercises. Each exercise,
 * and the answers page, is flattened into printed lines and an SVG drawing for the page. A request
 * that cannot be read returns with only error set. Too few drawn circuits return with error,
 * narrowed, seed and subtitle set, but no exercises.
 */
#include "web_core/page_sheet.h"

#include <optional>
#include <utility>
#include <variant>

#include "exercise/exercise_answers.h"
#include "exercise/exercise_document.h"
#include "exercise/sheet_order.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_svg.h"
#include "schematic/schematic_texts.h"

namespace volterna {
namespace {

// An empty field counts as not given, so the request reader applies its own default.
std::optional<std::string> Given(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Joins the groups' lines in order and drops the grouping.
std::vector<PrintedLine> LinesOf(const std::vector<PrintedGroup>& groups) {
  std::vector<PrintedLine> lines;
  for (const PrintedGroup& group : groups) {
    lines.insert(lines.end(), group.lines.begin(), group.lines.end());
  }
  return lines;
}

PageSheetExercise ExercisePage(const Exercise& exercise, int number, const std::string& subtitle) {
  const ResultsDocument document = ExerciseSheetDocument(exercise, number, subtitle);
  // The description comes from reading the exercise's own circuit text, not from the document.
  const std::string description = SchematicDescription(ReadSchematicCircuit(exercise.text));
  return {.title = document.title,
          .task = LinesOf(document.head),
          .branchTable = LinesOf(document.lines),
          .circuitText = exercise.text,
          .drawingSvg = SchematicSvg(document.schematic, description)};
}

}  // namespace

PageSheet SheetForPage(const PageSheetRequest& request) {
  PageSheet sheet;
  // The AC flag is passed twice, once negated, so exactly one of the two settings is true.
  const SheetRequest texts{request.count, Given(request.nodes), Given(request.branches),
                           request.seed,  !request.ac,          request.ac};
  std::variant<SheetOrder, std::string> read = ReadSheetRequest(texts);
  if (std::string* error = std::get_if<std::string>(&read)) {
    sheet.error = std::move(*error);
    return sheet;
  }
  const SheetOrder& order = std::get<SheetOrder>(read);
  const std::uint64_t seed = *order.seed;
  sheet.narrowed = order.narrowed;
  sheet.seed = std::to_string(seed);
  sheet.subtitle = SheetSubtitle(seed);
  const std::vector<Exercise> exercises = DrawExercises(seed, order.count, order.settings);
  // Fewer exercises than asked means drawing stopped; the sentence names the first missing one.
  // With a count of 5 and 3 drawn, it names exercise 4.
  if (static_cast<int>(exercises.size()) < order.count) {
    sheet.error = NoCircuitFoundSentence(static_cast<int>(exercises.size()) + 1);
    return sheet;
  }
  for (std::size_t k = 0; k < exercises.size(); ++k) {
    // Exercises are numbered from 1, and each shares the sheet's subtitle.
    sheet.exercises.push_back(ExercisePage(exercises[k], static_cast<int>(k) + 1, sheet.subtitle));
  }
  const ResultsDocument answers =
      AnswersDocument(exercises, SolutionsSubtitle(seed), request.decimalSeparator);
  sheet.answersTitle = answers.title;
  sheet.answersSubtitle = answers.subtitle;
  // Only the answers document's head lines are taken.
  sheet.answers = LinesOf(answers.head);
  return sheet;
}

}  // namespace volterna
