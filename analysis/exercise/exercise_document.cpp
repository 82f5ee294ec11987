/*
 * Builds the two printed documents of one exercise from its circuit text and its solution: the
 * page handed out and the worked solution. Both read the same text into a SchematicCircuit and lay
 * out its drawing with ConservativeTextWidth. The handout turns on reference arrows, puts the task
 * in the head and the branch table in the lines, and keeps to one page. The solution instead puts
 * the file's lines in the head, adds the results to the drawing, and fills the lines with a
 * results heading, the tables and the equations. Each call builds a fresh document, and no state
 * is shared between them.
 */
#include "exercise/exercise_document.h"

#include <string_view>
#include <utility>
#include <vector>

#include "circuit/text_lines.h"
#include "exercise/exercise_task.h"
#include "report/printed_lines.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_text.h"

namespace volterna {
namespace {

// The circuit file's lines, each a group of its own.
std::vector<PrintedGroup> TextGroups(std::string_view text) {
  // Each line of the text is written, ended and closed as its own Row group, so the file reads one
  // group per line.
  PrintedLines lines;
  for (const std::string_view line : SplitLines(text)) {
    lines.WriteText(line);
    lines.EndLine();
    lines.EndGroup(LineGroup::Row);
  }
  return lines.Groups();
}

// A group holding a single empty line, used to set one section apart from the next.
PrintedGroup EmptyLine() {
  PrintedGroup group;
  group.lines.emplace_back();
  return group;
}

// The title of the results, then the tables, then the equations, each
// section after an empty line.
std::vector<PrintedGroup> SolutionLines(const SolvedCircuit& solved,
                                        const std::string& decimalSeparator) {
  // Ending a line before the text and twice after it leaves an empty line above the title and one
  // below it.
  PrintedLines heading;
  heading.EndLine();
  heading.WriteText("Rezultatet e llogaritjes:");
  heading.EndLine();
  heading.EndLine();
  heading.EndGroup(LineGroup::Heading);
  std::vector<PrintedGroup> lines = heading.Groups();
  // Tables come before equations, and only the equations are preceded by an empty line, since the
  // heading already ends with one.
  for (const ResultsView view : {ResultsView::Tables, ResultsView::Equations}) {
    if (view == ResultsView::Equations) lines.push_back(EmptyLine());
    for (PrintedGroup& group : ResultsViewLines(solved, view, decimalSeparator))
      lines.push_back(std::move(group));
  }
  return lines;
}

}  // namespace

ResultsDocument ExerciseSheetDocument(const Exercise& exercise, int number, std::string subtitle) {
  ResultsDocument document;
  document.title = "Ushtrimi " + std::to_string(number);
  document.subtitle = std::move(subtitle);
  document.view = ResultsView::Schematic;
  SchematicCircuit circuit = ReadSchematicCircuit(exercise.text);
  // The handout shows each branch's A-to-B direction on the drawing, because the task sentences
  // refer students to those arrows.
  circuit.referenceArrows = true;
  const CircuitKind kind = exercise.solved.circuit.kind;
  document.head = TaskLines(circuit, kind);
  document.lines = BranchTableLines(circuit, kind, exercise.text);
  document.schematic = LayOutSchematic(circuit, ConservativeTextWidth);
  document.onePage = true;
  return document;
}

ResultsDocument ExerciseSolutionDocument(const Exercise& exercise, int number, std::string subtitle,
                                         const std::string& decimalSeparator) {
  ResultsDocument document;
  document.title = "Ushtrimi " + std::to_string(number);
  document.subtitle = std::move(subtitle);
  document.head = TextGroups(exercise.text);
  document.view = ResultsView::Schematic;
  SchematicCircuit circuit = ReadSchematicCircuit(exercise.text);
  // Only the solution attaches results to the drawing; the handout's circuit carries none, so it
  // gives no answers away.
  circuit.results = SchematicResultsOf(exercise.solved, decimalSeparator);
  document.lines = SolutionLines(exercise.solved, decimalSeparator);
  document.schematic = LayOutSchematic(circuit, ConservativeTextWidth);
  document.drawingWithLinesAbove = true;
  return document;
}

}  // namespace volterna
