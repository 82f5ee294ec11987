/*
 * Turns a circuit text into a SchematicCircuit by running the calculation's own reader over it,
 * and turns a finished model into SchematicResults. The text gets CR LF line endings and is handed
 * to ReadCircuitFile through Silent, which serves that text for any file name and swallows all
 * output. After the read, the model's node and branch arrays supply numbers and values, while each
 * field's typed text is cut again from the line it came from. When the read stops early, only what
 * lies wholly before the stop line is kept.
 */
#include "schematic_reading.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "circuit_reader.h"
#include "model_index.h"
#include "text_lines.h"

namespace volterna {
namespace {

// The name given to the reader; Silent's ReadText ignores it.
constexpr char kPath[] = "qarku.txt";
// The branch lines start after the six lines of counts and headings.
constexpr int kLinesBeforeBranches = 6;
// Node numbers beyond this are not drawn.
constexpr double kLargestDrawnNode = 1e9;

// The reader's host and file store for a text in memory: nothing is shown,
// nothing is written.
class Silent : public CalculationHost, public TextFileStore, public PrintChannel {
 public:
  explicit Silent(std::string text) : text_(std::move(text)) {}
  void ShowMessage(const std::string&, MessageIcon) override {}
  void ClearPrintedText() override {}
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return *this; }
  void WriteText(std::string_view) override {}
  void WriteBlanks(int, int) override {}
  void EndLine() override {}
  // Whatever name the reader asks for, it gets the text from memory.
  std::optional<std::string> ReadText(const std::string&) override { return text_; }
  // No results file is ever made, so nothing is written.
  std::unique_ptr<ResultsFile> CreateResults(const std::string&) override { return nullptr; }

 private:
  std::string text_;
};

// Each line that SplitLines yields is ended with CR LF, the last one included, so input with
// either ending reaches the reader in a single form.
std::string WithCrLf(std::string_view text) {
  std::string joined;
  for (const std::string_view line : SplitLines(text)) {
    joined.append(line);
    joined.append("\r\n");
  }
  return joined;
}

// Only spaces and tabs are stripped; a field of blanks alone becomes empty.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// The five fields of a branch line as the reader splits it: the fifth is
// everything after the fourth comma.
std::array<std::string, 5> Fields(std::string_view line) {
  std::array<std::string, 5> fields;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t comma = line.find(',');
    fields[i] = Trimmed(line.substr(0, comma));
    // With no comma left, the rest is consumed, so the later fields come out empty.
    line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
  }
  fields[4] = Trimmed(line);
  return fields;
}

SchematicBranch BranchOf(const CircuitModel& model, int k, std::string_view line) {
  const std::array<std::string, 5> fields = Fields(line);
  const ComplexParts z = ReIm(fields[2]);  // the model holds its admittance by now
  SchematicBranch branch;
  branch.number = k;
  // The model holds node numbers as doubles; they are rounded half to even before narrowing.
  branch.from = static_cast<int>(RoundHalfEven(model.NodeA[k]));
  branch.to = static_cast<int>(RoundHalfEven(model.NodeB[k]));
  branch.impedance = {{z.re, z.im}, fields[2]};
  branch.emf = {{model.Ere[k], model.Eim[k]}, fields[3]};
  branch.currentSource = {{model.Jre[k], model.Jim[k]}, fields[4]};
  return branch;
}

}  // namespace

SchematicCircuit ReadSchematicCircuit(std::string_view text) {
  const std::string file = WithCrLf(text);
  Silent silent(file);
  CircuitModel model;
  model.CircuitKind = "DC";
  ReadCircuitFile(model, kPath, silent, silent);

  SchematicCircuit circuit;
  const bool read = model.ReadStatus == "OK";
  const int stop = model.ReadStopLine;
  // The stop keeps its line and an empty second member.
  if (!read) circuit.stop = ReadingStop{stop, {}};
  // The node count stands on line 2, the branch count on line 4.
  if (!(read || stop > 2) || model.NodeCount > kLargestDrawnNode) return circuit;
  circuit.nodeCount = static_cast<int>(model.NodeCount);
  if (!(read || stop > 4)) return circuit;
  const int whole = read ? static_cast<int>(model.BranchCount)
                         : std::min<int>(static_cast<int>(std::min(model.BranchCount, 1e9)),
                                         stop - kLinesBeforeBranches - 1);
  const std::vector<std::string_view> lines = SplitLines(file);
  // With `whole` at zero or below, no branch is added; the zero-based line of branch k is 6 + k -
  // 1.
  for (int k = 1; k <= std::min(whole, kLastBranchIndex); ++k) {
    circuit.branches.push_back(BranchOf(model, k, lines[kLinesBeforeBranches + k - 1]));
  }
  return circuit;
}

SchematicResults SchematicResultsOf(const CircuitModel& model, std::string decimalSeparator) {
  SchematicResults results;
  results.ac = model.CircuitKind == "AC";
  results.decimalSeparator = std::move(decimalSeparator);
  // When IndexIn gives no index, no potentials are taken; otherwise column n of `a` and `b` is
  // read for rows 1 to n.
  const std::optional<int> n = IndexIn(model.NodeCount, 1, kLastRow);
  for (int r = 1; n && r <= *n; ++r) results.potentials.push_back({model.a[r][*n], model.b[r][*n]});
  for (int k = 1; k <= model.BranchCount && k <= kLastBranchIndex; ++k) {
    results.currents.push_back({model.Ire[k], model.Iim[k]});
  }
  return results;
}

}  // namespace volterna
