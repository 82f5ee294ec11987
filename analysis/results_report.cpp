#include "results_report.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "complex_format.h"
#include "model_index.h"
#include "number_text.h"
#include "print_rules.h"
#include "report_columns.h"

namespace volterna {

namespace {

// Stands in for a results file that could not be created: the window still
// gets every item.
class NoFile : public PrintChannel {
 public:
  void WriteText(std::string_view) override {}
  void WriteBlanks(int, int) override {}
  void EndLine() override {}
};

struct Complex {
  double re = 0;
  double im = 0;
};

struct BranchResult {
  Complex u;   // branch voltage V(A) - V(B)
  Complex iz;  // current in the impedance Y (U + E)
  Complex i;   // branch current I_Z + J
};

struct Results {
  int nodeCount = 0;
  std::array<Complex, kLastRow + 1> potential{};
  int branchCount = 0;
  std::array<BranchResult, kLastBranchIndex + 1> branch{};
};

bool Printable(Complex value) {
  return std::isfinite(value.re) && std::isfinite(value.im) &&
         std::isfinite(Magnitude(value.re, value.im));
}

// All results before anything is printed: nothing when one of them is not
// finite or too large to print, or when the model breaks the
// preconditions (N within 1 ... 20, node numbers within the matrices).
std::optional<Results> ComputeResults(const CircuitModel& model) {
  Results results;
  const std::optional<int> n = IndexIn(model.NodeCount, 1, kLastRow);
  if (!n || static_cast<double>(*n) != model.NodeCount) return std::nullopt;
  results.nodeCount = *n;
  for (int r = 1; r <= *n; ++r) {
    results.potential[r] = {model.a[r][*n], model.b[r][*n]};
    if (!Printable(results.potential[r])) return std::nullopt;
  }
  for (int k = 1; k <= model.BranchCount; ++k) {
    if (k > kLastBranchIndex) return std::nullopt;
    const std::optional<int> nodeA = IndexIn(model.NodeA[k], 1, *n);
    const std::optional<int> nodeB = IndexIn(model.NodeB[k], 1, *n);
    if (!nodeA || !nodeB) return std::nullopt;
    const Complex va = results.potential[*nodeA];
    const Complex vb = results.potential[*nodeB];
    BranchResult& br = results.branch[k];
    br.u.re = va.re - vb.re;
    br.u.im = va.im - vb.im;
    const double g = model.Zre[k];
    const double b = model.Zim[k];
    br.iz.re = g * (br.u.re + model.Ere[k]) - b * (br.u.im + model.Eim[k]);
    br.iz.im = g * (br.u.im + model.Eim[k]) + b * (br.u.re + model.Ere[k]);
    br.i.re = br.iz.re + model.Jre[k];
    br.i.im = br.iz.im + model.Jim[k];
    if (!Printable(br.u) || !Printable(br.iz) || !Printable(br.i)) return std::nullopt;
    results.branchCount = k;
  }
  return results;
}

// The circuit path without its last four characters, then ".zgj".
std::string ResultsPathFor(const std::string& circuitPath) {
  std::size_t cut = circuitPath.size();
  for (int dropped = 0; dropped < 4 && cut > 0;) {
    --cut;
    if ((static_cast<unsigned char>(circuitPath[cut]) & 0xC0) != 0x80) ++dropped;
  }
  return circuitPath.substr(0, cut) + ".zgj";
}

// Further columns of the branch table.
// The current in the branch's impedance.
constexpr int kImpedanceCurrentColumn = 50;
// The branch current.
constexpr int kBranchCurrentColumn = 80;

// Empty lines above the tables on the window, which keep them clear of the
// window's upper controls.
constexpr int kWindowTopLines = 16;

// A separator line is wider than any table line, so it rules off the whole
// printed width.
constexpr int kSeparatorWidth = 190;

// Both channels of the report: every item goes to each, and the circuit kind
// decides whether imaginary parts and polar forms are written.
class BothChannels {
 public:
  BothChannels(ColumnPrinter& window, ColumnPrinter& file, std::string_view circuitKind)
      : window(window), file(file), circuitKind_(circuitKind) {}

  void Text(std::string_view text) {
    window.Text(text);
    file.Text(text);
  }
  void Number(double value) {
    // Both printers share one decimal separator: format once.
    const std::string item = window.NumberItem(value);
    window.Text(item);
    file.Text(item);
  }
  void Tab(int column) {
    window.Tab(column);
    file.Tab(column);
  }
  void ZoneMove() {
    window.ZoneMove();
    file.ZoneMove();
  }
  void EndLine() {
    window.EndLine();
    file.EndLine();
  }

  bool Ac() const { return circuitKind_ == "AC"; }

  // The real part rounded; in AC " + j" or " - j" (by the unrounded sign),
  // then the imaginary part's magnitude rounded.
  void Rectangular(Complex value) {
    Number(RoundTo2Decimals(value.re));
    if (!Ac()) return;
    Text(value.im > 0 ? " + j" : " - j");
    Number(RoundTo2Decimals(std::fabs(value.im)));
  }
  void Polar(Complex value) { FormatComplex(value.re, value.im, circuitKind_, window, file); }

  ColumnPrinter& window;
  ColumnPrinter& file;

 private:
  std::string_view circuitKind_;
};

void SeparatorLine(ColumnPrinter& printer) {
  printer.Text(std::string(kSeparatorWidth, '-'));
  printer.EndLine();
}

// The file opens with the input field's text (each line break a line end,
// then a line end), the title and an empty line.
void FileHead(ColumnPrinter& file, std::string_view inputFieldText) {
  std::size_t start = 0;
  for (std::size_t p = 0; p < inputFieldText.size(); ++p) {
    const char c = inputFieldText[p];
    if (c == '\n' || c == '\r') {
      file.Text(inputFieldText.substr(start, p - start));
      file.EndLine();
      if (c == '\r' && p + 1 < inputFieldText.size() && inputFieldText[p + 1] == '\n') ++p;
      start = p + 1;
    }
  }
  file.Text(inputFieldText.substr(start));
  file.EndLine();
  file.Text("Rezultatet e llogaritjes:");
  file.EndLine();
  file.EndLine();
}

// Heading, separator, one line per node, separator. On the window a node
// line stays open and the next line's first tab ends it, so the window
// shows the file's lines.
void NodeTable(BothChannels& both, const Results& results) {
  for (ColumnPrinter* printer : {&both.window, &both.file}) {
    printer->Tab(kLabelColumn);
    printer->Text("Nyja            Potenciali i nyjes ");
    printer->EndLine();
    SeparatorLine(*printer);
  }
  for (int r = 1; r <= results.nodeCount; ++r) {
    both.Tab(kLabelColumn);
    both.Number(r);
    both.Tab(kValueColumn);
    both.Rectangular(results.potential[r]);
    both.Tab(kNodePolarColumn);
    both.Polar(results.potential[r]);
    both.file.EndLine();
  }
  both.window.EndLine();
  SeparatorLine(both.window);
  SeparatorLine(both.file);
}

// A branch's value line and its line of polar forms (in AC also an empty
// line). In AC a zone move follows the current in the impedance; when it
// passes the branch current's column that current gets a line of its own.
void BranchLines(BothChannels& both, double nodeA, double nodeB, const BranchResult& branch) {
  both.Tab(kLabelColumn);
  both.Number(nodeA);
  both.Text("-");
  both.Number(nodeB);
  both.Tab(kValueColumn);
  both.Rectangular(branch.u);
  both.Tab(kImpedanceCurrentColumn);
  both.Rectangular(branch.iz);
  if (both.Ac()) both.ZoneMove();
  both.Tab(kBranchCurrentColumn);
  both.Rectangular(branch.i);
  if (both.Ac()) both.EndLine();

  both.Tab(kValueColumn);
  both.Polar(branch.u);
  both.Tab(kImpedanceCurrentColumn);
  both.Polar(branch.iz);
  both.Tab(kBranchCurrentColumn);
  both.Polar(branch.i);
  both.EndLine();
  if (both.Ac()) both.EndLine();
}

// An empty line, the heading and a separator, then every branch.
void BranchTable(BothChannels& both, const CircuitModel& model, const Results& results) {
  for (ColumnPrinter* printer : {&both.window, &both.file}) {
    printer->EndLine();
    printer->Tab(kLabelColumn);
    printer->Text("dega");
    printer->Tab(kValueColumn);
    printer->Text("Tensioni i deges");
    printer->Tab(kImpedanceCurrentColumn);
    printer->Text("Rryma ne Z");
    printer->Tab(kBranchCurrentColumn);
    printer->Text("rryma e deges");
    printer->EndLine();
    SeparatorLine(*printer);
  }
  for (int k = 1; k <= results.branchCount; ++k) {
    BranchLines(both, model.NodeA[k], model.NodeB[k], results.branch[k]);
  }
}

void StoreBranchCurrents(CircuitModel& model, const Results& results) {
  for (int k = 1; k <= results.branchCount; ++k) {
    model.Ire[k] = results.branch[k].i.re;
    model.Iim[k] = results.branch[k].i.im;
  }
}

}  // namespace

ResultsFileState ReportResults(CircuitModel& model, const CalculationInputs& inputs,
                               CalculationHost& host, TextFileStore& files) {
  const std::optional<Results> results = ComputeResults(model);
  if (!results) {
    // Results that cannot be printed end the run as a failed
    // solve, before anything is printed or written.
    model.SolveStatus = "NotOK";
    return ResultsFileState::NotWritten;
  }
  StoreBranchCurrents(model, *results);

  host.ClearPrintedText();
  model.ResultsPath = ResultsPathFor(inputs.circuitPath);
  std::unique_ptr<ResultsFile> resultsFile = files.CreateResults(model.ResultsPath);
  NoFile noFile;
  PrintChannel& fileChannel = resultsFile ? static_cast<PrintChannel&>(*resultsFile) : noFile;
  ColumnPrinter window(host.WindowChannel(), inputs.decimalSeparator);
  ColumnPrinter file(fileChannel, inputs.decimalSeparator);
  BothChannels both(window, file, model.CircuitKind);

  FileHead(file, inputs.inputFieldText);
  for (int line = 0; line < kWindowTopLines; ++line) window.EndLine();
  NodeTable(both, *results);
  BranchTable(both, model, *results);

  // The file is complete only once committed.
  if (!resultsFile) return ResultsFileState::NotWritten;
  return resultsFile->Commit() ? ResultsFileState::Written : ResultsFileState::NotWritten;
}

}  // namespace volterna
