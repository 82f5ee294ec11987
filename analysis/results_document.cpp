/*
 * Builds a ResultsDocument for one view of a solved circuit: a title from the circuit's file name,
 * the given date, and the results head. The view's line groups come from the tables printer or the
 * nodal-equations printer. Phasor tips are added only for the phasor-diagram view. Each part is
 * printed into its own PrintedLines and kept as groups.
 */
#include "results_document.h"

#include <utility>

#include "nodal_equations_view.h"
#include "results_report.h"

namespace volterna {
namespace {

// Splits only at '/': "dir/sub/x.txt" gives "x.txt", and a path without '/' is returned whole.
std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Any view other than Tables or Equations, such as the phasor diagram, gives an empty group list.
std::vector<PrintedGroup> ViewLines(const SolvedCircuit& solved, ResultsView view,
                                    const std::string& decimalSeparator) {
  PrintedLines lines;
  if (view == ResultsView::Tables) {
    PrintResultsTables(solved, decimalSeparator, lines);
  } else if (view == ResultsView::Equations) {
    ColumnPrinter printer(lines, decimalSeparator);
    PrintNodalSystem(solved, printer);
  }
  return lines.Groups();
}

}  // namespace

ResultsDocument MakeResultsDocument(const SolvedCircuit& solved, const CalculationInputs& inputs,
                                    ResultsView view, std::string date) {
  ResultsDocument document;
  document.title = "Volterna — " + FileName(inputs.circuitPath);
  document.date = std::move(date);
  PrintedLines head;
  PrintResultsHead(inputs.inputFieldText, head);
  document.head = head.Groups();
  document.view = view;
  document.lines = ViewLines(solved, view, inputs.decimalSeparator);
  if (view == ResultsView::PhasorDiagram) {
    document.phasors = PhasorTips(solved, inputs.decimalSeparator);
  }
  return document;
}

}  // namespace volterna
