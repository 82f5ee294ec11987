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

// Both channels of the report: every item goes to each.
class BothPrinters {
 public:
  BothPrinters(ColumnPrinter& window, ColumnPrinter& file) : window_(window), file_(file) {}
  void Text(std::string_view text) { window_.Text(text); file_.Text(text); }
  void Number(double value) {
    // Both printers share one decimal separator: format once.
    const std::string item = window_.NumberItem(value);
    window_.Text(item);
    file_.Text(item);
  }
  void Tab(int column) { window_.Tab(column); file_.Tab(column); }
  void ZoneMove() { window_.ZoneMove(); file_.ZoneMove(); }
  void EndLine() { window_.EndLine(); file_.EndLine(); }

 private:
  ColumnPrinter& window_;
  ColumnPrinter& file_;
};

const std::string kSeparator = std::string(95, '-') + std::string(95, '-');

void SeparatorLine(ColumnPrinter& printer) {
  printer.Text(kSeparator);
  printer.EndLine();
}

void RoundedValue(BothPrinters& both, double value) { both.Number(RoundTo2Decimals(value)); }

// In AC: " + j" or " - j" (by the unrounded sign), then |x| rounded.
void ImaginaryItem(BothPrinters& both, const CircuitModel& model, double value) {
  if (model.CircuitKind != "AC") return;
  both.Text(value > 0 ? " + j" : " - j");
  both.Number(RoundTo2Decimals(std::fabs(value)));
}

void PolarForm(CircuitModel& model, ColumnPrinter& window, ColumnPrinter& file, Complex value) {
  model.FmtRe = value.re;
  model.FmtIm = value.im;
  FormatComplex(model, window, file);
}

// Item 1: the input field's text, each line break a line end, then a line end.
void CircuitText(ColumnPrinter& file, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] == '\n' || text[p] == '\r') {
      file.Text(text.substr(start, p - start));
      file.EndLine();
      if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') ++p;
      start = p + 1;
    }
  }
  file.Text(text.substr(start));
  file.EndLine();
}

}  // namespace

ResultsFileState ReportResults(CircuitModel& model, CalculationHost& host, TextFileStore& files) {
  const std::optional<Results> results = ComputeResults(model);
  if (!results) {
    // Results that cannot be printed end the run as a failed
    // solve, before anything is printed or written.
    model.SolveStatus = "NotOK";
    return ResultsFileState::NotWritten;
  }

  // 1. The window's printed text goes.
  host.ClearPrintedText();

  // 2. The results file, beside the circuit file.
  model.ResultsPath = ResultsPathFor(host.CircuitFileCaption());
  std::unique_ptr<ResultsFile> resultsFile = files.CreateResults(model.ResultsPath);
  NoFile noFile;
  PrintChannel& fileChannel = resultsFile ? static_cast<PrintChannel&>(*resultsFile) : noFile;

  const std::string separator = host.DecimalSeparator();
  ColumnPrinter window(host.WindowChannel(), separator);
  ColumnPrinter file(fileChannel, separator);
  BothPrinters both(window, file);

  // 3. Items 1 to 3, file only.
  CircuitText(file, host.InputFieldText());
  file.Text("Rezultatet e llogaritjes:");
  file.EndLine();
  file.EndLine();

  // 4. 16 empty lines at the top of the window.
  for (int line = 0; line < 16; ++line) window.EndLine();

  // 5. Node table heading and separator.
  for (ColumnPrinter* printer : {&window, &file}) {
    printer->Tab(10);
    printer->Text("Nyja            Potenciali i nyjes ");
    printer->EndLine();
    SeparatorLine(*printer);
  }

  // 6. One line per node; in the window the next tab 10 ends the line.
  const int n = results->nodeCount;
  for (int r = 1; r <= n; ++r) {
    const Complex v = results->potential[r];
    both.Tab(10);
    both.Number(r);
    both.Tab(20);
    RoundedValue(both, v.re);
    ImaginaryItem(both, model, v.im);
    both.Tab(40);
    PolarForm(model, window, file, v);
    file.EndLine();
  }
  window.EndLine();

  // 7. Separator, empty line, branch heading, separator.
  for (ColumnPrinter* printer : {&window, &file}) {
    SeparatorLine(*printer);
    printer->EndLine();
    printer->Tab(10);
    printer->Text("dega");
    printer->Tab(20);
    printer->Text("Tensioni i deges");
    printer->Tab(50);
    printer->Text("Rryma ne Z");
    printer->Tab(80);
    printer->Text("rryma e deges");
    printer->EndLine();
    SeparatorLine(*printer);
  }

  // 8. Two lines per branch (three in AC).
  const bool ac = model.CircuitKind == "AC";
  for (int k = 1; k <= results->branchCount; ++k) {
    const BranchResult& br = results->branch[k];
    model.Ire[k] = br.i.re;
    model.Iim[k] = br.i.im;

    both.Tab(10);
    both.Number(model.NodeA[k]);
    both.Text("-");
    both.Number(model.NodeB[k]);
    both.Tab(20);
    RoundedValue(both, br.u.re);
    ImaginaryItem(both, model, br.u.im);
    both.Tab(50);
    RoundedValue(both, br.iz.re);
    ImaginaryItem(both, model, br.iz.im);
    if (ac) both.ZoneMove();
    both.Tab(80);
    RoundedValue(both, model.Ire[k]);
    ImaginaryItem(both, model, model.Iim[k]);
    if (ac) both.EndLine();

    both.Tab(20);
    PolarForm(model, window, file, br.u);
    both.Tab(50);
    PolarForm(model, window, file, br.iz);
    both.Tab(80);
    PolarForm(model, window, file, br.i);
    both.EndLine();
    if (ac) both.EndLine();
  }

  // 9. The file is complete only once committed.
  if (!resultsFile) return ResultsFileState::NotWritten;
  return resultsFile->Commit() ? ResultsFileState::Written : ResultsFileState::NotWritten;
}

}  // namespace volterna
