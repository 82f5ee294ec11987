#include "schematic/schematic_reading.h"

#include <variant>
#include <vector>

#include "circuit/circuit_reader.h"
#include "circuit/text_lines.h"

namespace volterna {
namespace {

// The characters [begin, end) of a line, counted in code points.
std::string Characters(std::string_view line, ColumnSpan span) {
  std::size_t byte = 0;
  std::size_t begin = line.size();
  int character = 0;
  for (; byte <= line.size(); ++byte) {
    const bool starts =
        byte == line.size() || (static_cast<unsigned char>(line[byte]) & 0xC0) != 0x80;
    if (!starts) continue;
    if (character == span.begin) begin = byte;
    if (character == span.end) return std::string(line.substr(begin, byte - begin));
    ++character;
  }
  return std::string(line.substr(std::min(begin, line.size())));
}

SchematicField FieldOf(std::string_view line, const Branch& branch, BranchField which,
                       Complex value) {
  return {value, Characters(line, branch.Field(which))};
}

SchematicCircuit Drawn(const Circuit& circuit, std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  SchematicCircuit drawn;
  drawn.nodeCount = circuit.nodeCount;
  int number = 0;
  for (const Branch& branch : circuit.branches) {
    const std::string_view line = lines[static_cast<std::size_t>(branch.line - 1)];
    SchematicBranch b;
    b.number = ++number;
    b.from = branch.a.node;
    b.to = branch.b.node;
    b.impedance = FieldOf(line, branch, BranchField::Impedance, branch.impedance);
    b.emf = FieldOf(line, branch, BranchField::Emf, branch.emf);
    b.currentSource = FieldOf(line, branch, BranchField::Source, branch.source);
    drawn.branches.push_back(std::move(b));
  }
  return drawn;
}

}  // namespace

SchematicCircuit ReadSchematicCircuit(std::string_view text) {
  const std::variant<Circuit, ReadFailure> read = ReadCircuit(text);
  if (const auto* circuit = std::get_if<Circuit>(&read)) return Drawn(*circuit, text);
  const ReadFailure& failure = std::get<ReadFailure>(read);
  SchematicCircuit drawn = Drawn(failure.partial, text);
  drawn.stop = ReadingStop{failure.line, ReadFailureReason(failure)};
  return drawn;
}

SchematicResults SchematicResultsOf(const SolvedCircuit& solved, std::string decimalSeparator) {
  SchematicResults results;
  results.kind = solved.circuit.kind;
  results.decimalSeparator = std::move(decimalSeparator);
  for (int n = 1; n <= solved.potentials.nodeCount; ++n) {
    results.potentials.push_back(solved.potentials.v[static_cast<std::size_t>(n)]);
  }
  for (const BranchResult& branch : solved.branches) results.currents.push_back(branch.i);
  return results;
}

std::string ReadFailureReason(const ReadFailure& failure) {
  switch (failure.kind) {
    case ReadFailureKind::FileUnreadable:
      return "nuk ka tekst për të lexuar";
    case ReadFailureKind::TextEndsEarly:
      return "teksti mbaron para të gjithë rreshtave që i duhen qarkut";
    case ReadFailureKind::NodeCountNotWhole:
      return "numri i nyjeve duhet të jetë numër i plotë, të paktën 1";
    case ReadFailureKind::TooFewCommas:
      return "rreshti i degës ka më pak se katër presje";
    case ReadFailureKind::BranchBeyondCapacity:
      return "një degë e 31-të: qarku ka të shumtën 30 degë";
    case ReadFailureKind::NodeOutOfRange:
      return "numri i nyjes nuk është nga 1 deri në " + std::to_string(failure.partial.nodeCount);
    case ReadFailureKind::ZeroImpedance:
      return "impedanca e degës është 0 (R = 0 dhe X = 0)";
    case ReadFailureKind::NumberTooLarge:
      return "një numër shumë i madh";
    case ReadFailureKind::AdmittanceOutOfRange:
      return "impedanca është aq e vogël ose aq e madhe sa 1 / (R + jX) nuk llogaritet";
  }
  return {};
}

}  // namespace volterna
