#pragma once

#include <string>
#include <vector>

#include "report/phasor_diagram.h"
#include "report/printed_lines.h"
#include "web_core/page_drawing.h"

namespace volterna {

// What the page's click on "Llogarit qarkun" asks of the core.
struct PageCalculationInputs {
  // The circuit file's name, as the messages and the results file name it.
  std::string circuitName;
  // The text a calculation reads: the field as saving it writes it, read
  // back (UTF-8, CR LF lines).
  std::string savedText;
  // The field's text, lines separated by "\n", for the results file's head.
  std::string fieldText;
  std::string decimalSeparator = ".";
  // Whether "ekuacionet" shows the calculation: only then are its steps
  // kept and the equations view printed, work the other views do not need.
  bool equations = false;
};

// A message box the window shows; "\r" breaks a line.
struct PageMessage {
  std::string text;
  bool warning = false;
};

// The matrix of one elimination step, for a system whose steps show their
// matrices only when asked: its lines go before line `at` of the equations.
struct PageStepMatrix {
  int step = 0;
  int at = 0;
  std::vector<PrintedLine> lines;
};

// One calculation, as the window makes it.
struct PageCalculation {
  // "readFailed" | "solveFailed" | "resultsNotWritten" | "reported"
  std::string outcome;
  // In the order the window shows them.
  std::vector<PageMessage> messages;
  // The line where reading stopped, or 0.
  int readStopLine = 0;
  // The window's printed text.
  std::vector<PrintedLine> printed;
  // The results file's name and text (UTF-8, CR LF).
  std::string resultsName;
  std::string resultsText;
  // What a solved circuit shows besides (empty otherwise): the phasor
  // diagram's tips; the drawing with its results, and its nodes and
  // branches as the page links them to the field.
  std::vector<PhasorTip> phasors;
  std::string schematicSvg;
  std::vector<PageDrawingGroup> schematicGroups;
  // The equations view: the nodal system, its solution, power balance and
  // elimination steps; where the solve stopped, the system and its steps up
  // to the stop. With more than six unknowns the steps come without their
  // matrices, each given in `stepMatrices` instead.
  std::vector<PrintedLine> equations;
  std::vector<PageStepMatrix> stepMatrices;
};
PageCalculation CalculateForPage(const PageCalculationInputs& inputs);

// Columns of a line of the text a calculation reads, counted in characters
// from 0; lines from 1.
struct PageSpan {
  int line = 0;
  int begin = 0;
  int end = 0;
};

// A finding of the checker, as the page marks and tells it.
struct PageFinding {
  int line = 0;
  int begin = 0;
  int end = 0;
  // The last line of a finding over several lines, else 0.
  int lastLine = 0;
  bool error = false;
  // "gabim" | "kujdes"
  std::string severity;
  std::string sentence;
  std::vector<PageSpan> alsoAt;
};
std::vector<PageFinding> CheckForPage(const std::string& savedText);

// The drawing of the circuit a text holds, without results.
PageDrawing DrawingForPage(const std::string& savedText);

}  // namespace volterna
