#pragma once

#include <string>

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
};

// One calculation, as the window makes it, described in JSON for the page:
//   outcome      "readFailed" | "solveFailed" | "resultsNotWritten" | "reported"
//   messages     [{text, warning}] in the order the window shows them; "\r"
//                breaks a line
//   readStopLine the line where reading stopped, or 0
//   printed      the window's printed text: lines of items, each {text} or
//                {blanks, toColumn}
//   resultsName, resultsText   the results file's name and text (UTF-8, CR LF)
//   phasors      [{x, y, label}] the phasor diagram's tips
//   equations    the nodal system, its solution and power balance, as lines
//                of items like `printed`
//   schematicSvg the drawing with its results
std::string CalculateForPage(const PageCalculationInputs& inputs);

// The findings of the checker on a text a calculation reads, in JSON:
// [{line, begin, end, lastLine, error, severity, sentence, alsoAt:[{line,
// begin, end}]}], columns counted in characters from 0.
std::string CheckForPage(const std::string& savedText);

// The drawing of the circuit a text holds, without results, as SVG.
std::string DrawingForPage(const std::string& savedText);

}  // namespace volterna
