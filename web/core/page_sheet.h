#pragma once

#include <string>
#include <vector>

#include "report/printed_lines.h"

namespace volterna {

// What the page's sheet form asks of the core: the texts as the command
// line's options take them (an empty `nodes` or `branches` not given), the
// seed always given (the page draws one when the user left it empty).
struct PageSheetRequest {
  std::string count;
  std::string nodes;
  std::string branches;
  std::string seed;
  bool ac = false;
  std::string decimalSeparator = ".";
};

// One exercise's page as the sheet hands it out.
struct PageSheetExercise {
  std::string title;
  // The task's sentences, then the branches' table and the circuit file's
  // text, as the printed sheet has them.
  std::vector<PrintedLine> task;
  std::vector<PrintedLine> branchTable;
  // The circuit file's text (UTF-8, CR LF lines), as its .txt file holds it.
  std::string circuitText;
  // The drawing with the branches' numbers and reference directions, no
  // results.
  std::string drawingSvg;
};

// A sheet drawn as `volterna --exercises` draws it, or why not.
struct PageSheet {
  // What is wrong with the request, or that no circuit was found; empty
  // when the sheet was drawn.
  std::string error;
  // Said of a range of branches that the node counts narrow, or empty.
  std::string narrowed;
  std::string seed;
  std::string subtitle;
  std::vector<PageSheetExercise> exercises;
  // The answers' page: its title, the line under it and its lines.
  std::string answersTitle;
  std::string answersSubtitle;
  std::vector<PrintedLine> answers;
};

PageSheet SheetForPage(const PageSheetRequest& request);

}  // namespace volterna
