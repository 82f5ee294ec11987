/*
 * Builds the document of one calculation. The title comes from the file name, the head and view
 * lines are captured through PrintedLines, and the figure views add phasor tips or a schematic
 * drawing. The equations view gets a lying page's width here, while ResultsViewLines on its own
 * defaults to an upright width. The drawing is read from circuitText rather than from the input
 * field, so it matches the calculated file.
 */
#include "report/results_document.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "report/nodal_equations_view.h"
#include "report/results_report.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"

namespace volterna {
namespace {

// Only '/' is a separator. For example, "a/b/c.txt" gives "c.txt", and a path without a slash is
// returned whole.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the input field's text (line feeds) is the loaded file's (CR LF).
bool SameLines(std::string_view fieldText, std::string_view fileText) {
  std::string file;
  for (std::size_t p = 0; p < fileText.size(); ++p) {
    // Only a CR directly before an LF is dropped. A lone CR stays, so a file with bare CR line
    // ends never matches a field with LFs.
    if (fileText[p] == '\r' && p + 1 < fileText.size() && fileText[p + 1] == '\n') continue;
    file += fileText[p];
  }
  return fieldText == file;
}

// The drawing of the calculated circuit with its results.
SchematicDrawing DrawingWithResults(std::string_view circuitText, const SolvedCircuit& solved,
                                    const std::string& decimalSeparator) {
  SchematicCircuit circuit = ReadSchematicCircuit(circuitText);
  circuit.results = SchematicResultsOf(solved, decimalSeparator);
  return LayOutSchematic(circuit, ConservativeTextWidth);
}

}  // namespace

ResultsDocument MakeResultsDocument(const SolvedCircuit& solved, const CalculationInputs& inputs,
                                    ResultsView view, std::string date,
                                    std::string_view circuitText) {
  ResultsDocument document;
  document.title = "Volterna — " + FileName(inputs.circuitPath);
  document.subtitle = std::move(date);
  // The note is set only when the field differs from the file text once the file's CR LF pairs
  // become LF.
  if (!SameLines(inputs.inputFieldText, circuitText)) {
    document.unsavedFieldNote =
        "Fusha e të dhënave mbante ndryshime të paruajtura; dokumenti tregon qarkun e skedarit siç "
        "u llogarit.";
  }
  PrintedLines head;
  PrintResultsHead(circuitText, head);
  document.head = head.Groups();
  document.view = view;
  // The lying width is passed because the equations document lies on its pages; the tables view
  // does not use it.
  document.lines = ResultsViewLines(solved, view, inputs.decimalSeparator, kLyingPageColumns);
  if (view == ResultsView::PhasorDiagram) {
    document.phasors = PhasorTips(solved, inputs.decimalSeparator);
  } else if (view == ResultsView::Schematic) {
    document.schematic = DrawingWithResults(circuitText, solved, inputs.decimalSeparator);
  }
  return document;
}

std::vector<PrintedGroup> ResultsViewLines(const SolvedCircuit& solved, ResultsView view,
                                           const std::string& decimalSeparator,
                                           int equationsColumns) {
  PrintedLines lines;
  // The figure views print nothing here, so their list is empty.
  if (view == ResultsView::Tables) {
    PrintResultsTables(solved, decimalSeparator, lines);
  } else if (view == ResultsView::Equations) {
    ColumnPrinter printer(lines, decimalSeparator);
    PrintNodalSystem(solved, printer, equationsColumns);
  }
  return lines.Groups();
}

}  // namespace volterna
