#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit/calculation_inputs.h"
#include "report/phasor_diagram.h"
#include "report/printed_lines.h"
#include "schematic/schematic_drawing.h"
#include "solve/solved_circuit.h"

namespace volterna {

// The views of a calculation's results, as the result options choose them.
enum class ResultsView { Tables, PhasorDiagram, Equations, Schematic };

// What a document of one calculation holds, made from its values alone; a
// layout puts it on pages.
struct ResultsDocument {
  // The program's name and the circuit file's name, or an exercise's number.
  std::string title;
  // The line under the title: the day of the calculation, or what else
  // places the document (empty: none).
  std::string subtitle;
  // Empty, or a line saying that the input field held other text than the
  // calculated file at the calculation.
  std::string unsavedFieldNote;
  // As the results file's head, but with the text of the file that was
  // calculated: its lines, the title of the results and an empty line.
  std::vector<PrintedGroup> head;
  ResultsView view = ResultsView::Tables;
  // The tables, line for line as printed, or the equations view, its
  // matrix in blocks of columns that fit a page's width; below a drawing of
  // the circuit, what follows it.
  std::vector<PrintedGroup> lines;
  // The phasor diagram.
  std::vector<PhasorTip> phasors;
  // The drawing of the circuit (with its results in the view of the
  // drawing), laid out with text widths that any face stays within.
  SchematicDrawing schematic;
  // Whether the drawing stays on the first page below the lines above it,
  // smaller there as far as its text stays legible (an exercise's page),
  // rather than going to a page of its own where it would be larger.
  bool drawingWithLinesAbove = false;
  // Whether the document is one page (an exercise sheet's): the lines stand
  // above the drawing, which is made as small as the room left below them
  // needs, never split; upright or lying, whichever shows it larger.
  bool onePage = false;
};

// The document of a solved circuit calculated from `inputs`, showing
// `view`, dated `date`. `circuitText` is the text of the circuit file that
// was calculated, as loading it gives the input field (CR LF lines): the
// document shows it and draws it, so that its numbers belong to the circuit
// it shows.
ResultsDocument MakeResultsDocument(const SolvedCircuit& solved, const CalculationInputs& inputs,
                                    ResultsView view, std::string date,
                                    std::string_view circuitText);

// The widest line of the equations view on paper, in print columns: what
// the width of an A4 page inside its margins holds at 7 points upright
// (some 114 digits at the documents' 8 points) and lying (some 194 digits).
inline constexpr int kUprightPageColumns = 110;
inline constexpr int kLyingPageColumns = 188;

// The lines of a view of the results, as its document holds them: the
// tables, or the equations view in blocks that fit a page's width of
// `equationsColumns`; none for the views that are figures. A document of
// the equations view lies on its pages, so that a step's matrix of many
// unknowns has room.
std::vector<PrintedGroup> ResultsViewLines(const SolvedCircuit& solved, ResultsView view,
                                           const std::string& decimalSeparator,
                                           int equationsColumns = kUprightPageColumns);

}  // namespace volterna
