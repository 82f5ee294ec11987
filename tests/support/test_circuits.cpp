/*
 * Builds circuit texts in the layout the reader expects: six header lines that include the node
 * and branch counts, then one line per branch, each line ended by CR LF. It also supplies the
 * example and unconnected circuits and the exact messages the tests compare against.
 */
#include "support/test_circuits.h"

namespace volterna::testing {

std::string CircuitFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string CircuitFile(const std::string& nodes, const std::string& branches,
                        const std::vector<std::string>& branchLines) {
  // These strings are UTF-8 as written in the source; CircuitFileBytes turns them into single-byte
  // text where a test needs the file as on disk.
  std::vector<std::string> lines = {"numëri i nyjeve:",
                                    nodes,
                                    "numëri i degëve:",
                                    branches,
                                    "Informacioni për degët (referoju figurës):",
                                    "NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   "};
  lines.insert(lines.end(), branchLines.begin(), branchLines.end());
  return CircuitFile(lines);
}

std::vector<std::string> ExampleBranchLines() {
  return {"1, 2, 15 + j3, 0, 3 + j2",  "1, 3, 5 - j, 0, 0", "3, 5, 10 + j2, 20 , 2 + j",
          "2, 3, 10 + j4, 0, 0",       "3, 5, -j4, 0, 0",   "3, 4, 30, 0, 0",
          "2, 4, 30 + j2, 20 + j2, 0", "4, 5, 4 +j6, 0, 0"};
}

std::string ExampleCircuitFile() { return CircuitFile("5", "8", ExampleBranchLines()); }

std::vector<std::string> UnconnectedLoopBranchLines() {
  return {"1, 2, 3, 10, 0", "2, 3, 7, 0, 0", "3, 1, 11, 0, 0", "4, 5, 10, 20, 0"};
}

std::string UnconnectedLoopCircuitFile() {
  return CircuitFile("5", "4", UnconnectedLoopBranchLines());
}

std::string ReadFailureMessage(const std::string& caption) {
  return "GABIM në strukturen e të dhënave në skedarin " + caption;
}

std::string SuccessMessage(const std::string& resultsPath) {
  // The message has two bare CRs, not CR LF, before its last sentence.
  return "Rezultatet e llogaritjes i gjeni dhe në skedarin: " + resultsPath +
         "\r\r(Skedari hapet me Notepad)";
}

}  // namespace volterna::testing
