#include "report/results_report.h"

#include <cstddef>
#include <string_view>

#include "format/complex_forms.h"
#include "format/print_rules.h"
#include "report/report_columns.h"

namespace volterna {

namespace {

// Further columns of the branch table.
// The current in the branch's impedance.
constexpr int kImpedanceCurrentColumn = 50;
// The branch current.
constexpr int kBranchCurrentColumn = 80;

// The tables' values: two decimals, each number an item with its blanks.
constexpr NumberStyle kTableNumber{Digits::TwoDecimals, Spacing::ItemBlanks};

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
  BothChannels(ColumnPrinter& window, ColumnPrinter& file, CircuitKind kind,
               std::string_view decimalSeparator)
      : window(window), file(file), kind_(kind), separator_(decimalSeparator) {}

  void Text(std::string_view text) {
    window.Text(text);
    file.Text(text);
  }
  void Number(double value) {
    window.Number(value);
    file.Number(value);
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

  bool Ac() const { return kind_ == CircuitKind::AC; }

  // Each piece of a form as an item of its own.
  void Pieces(const FormPieces& pieces) {
    for (const std::string& piece : pieces) Text(piece);
  }

  void Rectangular(Complex value) {
    Pieces(RectangularForm(value, kind_, kTableNumber, separator_));
  }
  void Polar(Complex value) { Pieces(PolarForm(value, kind_, kTableNumber, separator_)); }

  ColumnPrinter& window;
  ColumnPrinter& file;

 private:
  CircuitKind kind_;
  std::string_view separator_;
};

void SeparatorLine(ColumnPrinter& printer) {
  printer.Text(std::string(kSeparatorWidth, '-'));
  printer.EndLine();
}

// The file opens with the input field's text (each line break a line end,
// then a line end), the title and an empty line. Each of the text's lines
// is a group of its own; the title stays with what follows.
void FileHead(ColumnPrinter& file, std::string_view inputFieldText) {
  std::size_t start = 0;
  for (std::size_t p = 0; p < inputFieldText.size(); ++p) {
    const char c = inputFieldText[p];
    if (c == '\n' || c == '\r') {
      file.Text(inputFieldText.substr(start, p - start));
      file.EndLine();
      file.EndGroup(LineGroup::Row);
      if (c == '\r' && p + 1 < inputFieldText.size() && inputFieldText[p + 1] == '\n') ++p;
      start = p + 1;
    }
  }
  file.Text(inputFieldText.substr(start));
  file.EndLine();
  file.EndGroup(LineGroup::Row);
  file.Text("Rezultatet e llogaritjes:");
  file.EndLine();
  file.EndLine();
  file.EndGroup(LineGroup::Heading);
}

// Heading, separator, one line per node, separator. On the window a node
// line stays open and the next line's first tab ends it, so the window
// shows the file's lines; the file's lines are whole, and its groups are
// marked: the heading with its separator, each node's line, the closing
// separator.
void NodeTable(BothChannels& both, const Potentials& potentials) {
  for (ColumnPrinter* printer : {&both.window, &both.file}) {
    printer->Tab(kLabelColumn);
    printer->Text("Nyja            Potenciali i nyjes ");
    printer->EndLine();
    SeparatorLine(*printer);
  }
  both.file.EndGroup(LineGroup::ColumnHeadings);
  for (int n = 1; n <= potentials.nodeCount; ++n) {
    const Complex v = potentials.v[static_cast<std::size_t>(n)];
    both.Tab(kLabelColumn);
    both.Number(n);
    both.Tab(kValueColumn);
    both.Rectangular(v);
    both.Tab(kNodePolarColumn);
    both.Polar(v);
    both.file.EndLine();
    both.file.EndGroup(LineGroup::Row);
  }
  both.window.EndLine();
  SeparatorLine(both.window);
  SeparatorLine(both.file);
  both.file.EndGroup(LineGroup::Row);
}

// A branch's value line and its line of polar forms (in AC also an empty
// line), one group. In AC a zone move follows the current in the impedance; when it
// passes the branch current's column that current gets a line of its own.
void BranchLines(BothChannels& both, const Branch& branch, const BranchResult& result) {
  both.Tab(kLabelColumn);
  both.Number(branch.a.asRead);
  both.Text("-");
  both.Number(branch.b.asRead);
  both.Tab(kValueColumn);
  both.Rectangular(result.u);
  both.Tab(kImpedanceCurrentColumn);
  both.Rectangular(result.iz);
  if (both.Ac()) both.ZoneMove();
  both.Tab(kBranchCurrentColumn);
  both.Rectangular(result.i);
  if (both.Ac()) both.EndLine();

  both.Tab(kValueColumn);
  both.Polar(result.u);
  both.Tab(kImpedanceCurrentColumn);
  both.Polar(result.iz);
  both.Tab(kBranchCurrentColumn);
  both.Polar(result.i);
  both.EndLine();
  if (both.Ac()) both.EndLine();
  both.file.EndGroup(LineGroup::Row);
}

// An empty line, the heading and a separator, then every branch.
void BranchTable(BothChannels& both, const SolvedCircuit& solved) {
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
  both.file.EndGroup(LineGroup::ColumnHeadings);
  for (std::size_t k = 0; k < solved.branches.size(); ++k) {
    BranchLines(both, solved.circuit.branches[k], solved.branches[k]);
  }
}

}  // namespace

void ReportResults(const SolvedCircuit& solved, std::string_view inputFieldText,
                   const std::string& decimalSeparator, PrintChannel& window, PrintChannel& file) {
  ColumnPrinter windowPrinter(window, decimalSeparator);
  ColumnPrinter filePrinter(file, decimalSeparator);
  BothChannels both(windowPrinter, filePrinter, solved.circuit.kind, decimalSeparator);

  FileHead(filePrinter, inputFieldText);
  for (int line = 0; line < kWindowTopLines; ++line) windowPrinter.EndLine();
  NodeTable(both, solved.potentials);
  BranchTable(both, solved);
}

void PrintResultsHead(std::string_view inputFieldText, PrintChannel& channel) {
  ColumnPrinter printer(channel, ".");
  FileHead(printer, inputFieldText);
}

void PrintResultsTables(const SolvedCircuit& solved, const std::string& decimalSeparator,
                        PrintChannel& channel) {
  // The items meant for the window go nowhere.
  NoChannel none;
  ColumnPrinter nowhere(none, decimalSeparator);
  ColumnPrinter printer(channel, decimalSeparator);
  BothChannels both(nowhere, printer, solved.circuit.kind, decimalSeparator);
  NodeTable(both, solved.potentials);
  BranchTable(both, solved);
}

}  // namespace volterna
