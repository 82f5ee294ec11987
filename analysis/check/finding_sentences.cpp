#include "check/finding_sentences.h"

#include <algorithm>
#include <initializer_list>

#include "circuit/rounding.h"
#include "format/complex_forms.h"

namespace volterna {
namespace {

// The branch lines start after the six lines of the head.
constexpr int kHeadLines = 6;
// A quoted piece of text longer than this is cut, to keep the sentence short.
constexpr int kQuotedCharacters = 20;
// Above about this a number has no double; the reader refuses it.
constexpr std::string_view kLargestNumber = "1.8E+308";
// The branch-line layout that the comma sentences ask for.
constexpr std::string_view kBranchLayout = "A, B, R+jX, Er+jEi, Jr+jJi";
// The opening shared by every solve-failure sentence.
constexpr std::string_view kSolveFails = "Zgjidhja e sistemit të ekuacioneve dështon";

// The pieces one after the other. (Appending, rather than adding strings
// with "+", also keeps GCC 12 from a false overlap warning.)
std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

// Numbers as the input gives them: every digit, "." as separator.
std::string Number(double value) {
  // Fifteen digits with no blanks, so a number appears as a circuit file would write it.
  return FormatNumber(value, {Digits::Fifteen, Spacing::NoBlanks}, ".");
}
std::string Count(int value) { return std::to_string(value); }

std::string ValueText(Complex value, bool complex) {
  // Complex fields print in TypedForm; node numbers and counts print only their real part.
  return complex ? TypedForm(value) : Number(value.re);
}

// „text“, cut after its first characters.
std::string Quoted(std::string_view text) {
  std::size_t end = text.size();
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only lead bytes are counted. A
    // 25-character text is cut before its 21st character and gets the ellipsis.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kQuotedCharacters) {
      end = i;
      break;
    }
  }
  return Concat({"„", text.substr(0, end), end < text.size() ? "…“" : "“"});
}

// "4", "4 dhe 6", "2, 4 dhe 6".
std::string NodeList(const std::vector<int>& nodes) {
  std::string list;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Every joint but the last is a comma, and the last uses the conjunction: {2, 4, 6} gives "2,
    // 4 dhe 6".
    if (i > 0) list += i + 1 == nodes.size() ? " dhe " : ", ";
    list += Count(nodes[i]);
  }
  return list;
}

// "Nyja 4 nuk lidhet" or "Nyjet 4 dhe 6 nuk lidhen".
std::string NodesAreNotJoined(const std::vector<int>& nodes) {
  // One node takes the singular wording, more take the plural.
  if (nodes.size() == 1) return Concat({"Nyja ", NodeList(nodes), " nuk lidhet"});
  return Concat({"Nyjet ", NodeList(nodes), " nuk lidhen"});
}

// "lexohet 1 degë", "lexohen 3 degë", "nuk lexohet asnjë degë".
std::string BranchesRead(int lines) {
  // Zero branch lines get their own wording instead of a count.
  if (lines == 0) return "nuk lexohet asnjë degë";
  return Concat({lines == 1 ? "lexohet " : "lexohen ", Count(lines), " degë"});
}

std::string TextEndsEarlySentence(int line) {
  if (line == 1) return "Skedari është bosh.";
  std::string_view before = "degës ";
  if (line <= 2) {
    before = "numrit të nyjeve";
  } else if (line <= 4) {
    before = "numrit të degëve";
  } else if (line <= kHeadLines) {
    before = "rreshtave të degëve";
  }
  const std::string branch = line > kHeadLines ? Count(line - kHeadLines) : "";
  return Concat({"Skedari mbaron para ", before, branch, ": mungon rreshti ", Count(line), "."});
}

std::string TooFewCommasSentence(int line, std::string_view lineText) {
  const std::string branch = Count(line - kHeadLines);
  // A line of only spaces and tabs gets its own sentence; otherwise the commas present are
  // counted, either none or too few.
  if (lineText.find_first_not_of(" \t") == std::string_view::npos) {
    return Concat({"Rreshti ", Count(line), " është bosh, por pritet dega ", branch, ": ",
                   kBranchLayout, "."});
  }
  const auto commas = std::count(lineText.begin(), lineText.end(), ',');
  if (commas == 0) {
    return Concat({"Dega ", branch, " nuk ka asnjë presje: shkruani ", kBranchLayout, "."});
  }
  return Concat({"Dega ", branch, " ka vetëm ", Count(static_cast<int>(commas)),
                 " presje: shkruani ", kBranchLayout, "."});
}

std::string NodeOutOfRangeSentence(const ReadFailure& failure) {
  const double asRead = failure.reading.value.re;
  const double node = RoundHalfEven(asRead);
  // A node read as not whole also names the node it rounds to: 3.5 rounds half-even to 4.
  const std::string named = node != asRead ? Concat({", pra nyja ", Number(node)}) : "";
  const int nodes = failure.partial.nodeCount;
  // A one-node circuit gets its own range wording.
  const std::string range = nodes == 1
                                ? ", por qarku ka vetëm nyjen 1."
                                : Concat({", por nyjet e qarkut janë 1 deri ", Count(nodes), "."});
  return Concat(
      {FieldSubject(failure.line, failure.field), " lexohet ", Number(asRead), named, range});
}

std::string NumberTooLargeSentence(const ReadFailure& failure) {
  // A set field means a branch field; without one the number is a head count.
  const std::string_view says =
      failure.field ? " ka një numër tepër të madh" : " është tepër i madh";
  return Concat({FieldSubject(failure.line, failure.field), says, " (kufiri është rreth ",
                 kLargestNumber, ")."});
}

}  // namespace

std::string FieldSubject(int line, std::optional<BranchField> field) {
  if (!field) return line == 2 ? "Numri i nyjeve" : "Numri i degëve";
  std::string_view what;
  switch (*field) {
    case BranchField::NodeA:
      what = "Nyja A e degës ";
      break;
    case BranchField::NodeB:
      what = "Nyja B e degës ";
      break;
    case BranchField::Impedance:
      what = "Impedanca e degës ";
      break;
    case BranchField::Emf:
      what = "Burimi i tensionit i degës ";
      break;
    case BranchField::Source:
      what = "Burimi i rrymës i degës ";
      break;
  }
  // The branch number is the line less the six head lines.
  return Concat({what, Count(line - kHeadLines)});
}

std::string ReadStopSentence(const ReadFailure& failure, std::string_view lineText) {
  const std::string branch = Count(failure.line - kHeadLines);
  switch (failure.kind) {
    case ReadFailureKind::FileUnreadable:
      return UnreadableFileSentence();
    case ReadFailureKind::TextEndsEarly:
      return TextEndsEarlySentence(failure.line);
    case ReadFailureKind::NodeCountNotWhole:
      // Quotes the partial circuit's node-count reading, the value the reader refused.
      return Concat({"Numri i nyjeve duhet të jetë numër i plotë, të paktën 1, por lexohet ",
                     Number(failure.partial.nodeCountReading.value.re), "."});
    case ReadFailureKind::TooFewCommas:
      return TooFewCommasSentence(failure.line, lineText);
    case ReadFailureKind::BranchBeyondCapacity:
      return Concat({"Dega ", branch, " është e tepërt: versioni llogarit deri ",
                     Count(kMaxBranches), " degë."});
    case ReadFailureKind::NodeOutOfRange:
      return NodeOutOfRangeSentence(failure);
    case ReadFailureKind::ZeroImpedance:
      return Concat(
          {"Impedanca e degës ", branch, " është 0: R dhe X nuk mund të jenë të dyja 0."});
    case ReadFailureKind::NumberTooLarge:
      return NumberTooLargeSentence(failure);
    case ReadFailureKind::AdmittanceOutOfRange:
      return Concat(
          {"Impedanca e degës ", branch,
           " është tepër e madhe ose tepër e vogël: 1 / (R + jX) nuk mund të llogaritet."});
  }
  // Reached only by a value outside the listed kinds.
  return {};
}

std::string UppercaseJSentence(const std::string& subject, Complex value) {
  return Concat({subject, " lexohet ", TypedForm(value),
                 ": „J“ e madhe nuk është njësia imagjinare, shkruani „j“."});
}

std::string NoNumberSentence(const std::string& subject, bool blank) {
  // `blank` separates a field holding nothing from one holding text that is no number.
  return Concat({subject, blank ? " mungon dhe lexohet 0." : " nuk është numër dhe lexohet 0."});
}

std::string IgnoredTextSentence(const std::string& subject, Complex value, bool complex,
                                std::string_view ignored) {
  return Concat({subject, " lexohet ", ValueText(value, complex), ": ", Quoted(ignored),
                 " nuk merret parasysh."});
}

std::string BranchCountNotWholeSentence(double count, int lines) {
  // A negative count is worded as negative even when it is also fractional.
  const std::string_view what = count < 0 ? " është negativ: " : " nuk është numër i plotë: ";
  return Concat({"Numri i degëve ", Number(count), what, BranchesRead(lines), "."});
}

std::string NodeNotWholeSentence(const std::string& subject, double asRead, double node) {
  return Concat({subject, " lexohet ", Number(asRead), ", pra nyja ", Number(node), "."});
}

std::string NodesOverCapacitySentence(int nodes) {
  return Concat({"Qarku ka ", Count(nodes), " nyje, por versioni llogarit deri ", Count(kMaxNodes),
                 " nyje."});
}

std::string BranchesOverCapacitySentence(double count) {
  return Concat({"Qarku ka ", Number(count), " degë, por versioni llogarit deri ",
                 Count(kMaxBranches), " degë."});
}

std::string UnusedNodesSentence(const std::vector<int>& nodes) {
  return Concat({NodesAreNotJoined(nodes), " me asnjë degë: sistemi nuk ka zgjidhje të vetme."});
}

std::string CutOffSentence(const std::vector<int>& nodes, int reference) {
  return Concat({NodesAreNotJoined(nodes), " me nyjen e tokëzuar ", Count(reference),
                 ": sistemi nuk ka zgjidhje të vetme."});
}

std::string LinesBeyondCountSentence(int first, int last, int count, int branchLines) {
  // A branch count of 0 gets its own reason.
  const std::string why = branchLines == 0
                              ? std::string("numri i degëve është 0.")
                              : Concat({"qarku ka vetëm ", Count(branchLines), " degë."});
  // One line is named alone; several are given as a range with their count.
  if (count == 1) return Concat({"Rreshti ", Count(first), " nuk lexohet, sepse ", why});
  return Concat({"Rreshtat ", Count(first), " deri ", Count(last), " nuk lexohen (", Count(count),
                 " rreshta me presje), sepse ", why});
}

std::string SolveFailsSentence(int node, bool overflow) {
  // `overflow` picks the range wording, otherwise the zero-pivot wording.
  const std::string_view why =
      overflow ? "një numër del tepër i madh." : "elementi i saj në diagonale bëhet 0.";
  return Concat({kSolveFails, " te nyja ", Count(node), ": gjatë eliminimit ", why});
}

std::string PotentialTooLargeSentence(int node) {
  return Concat({kSolveFails, ": potenciali i nyjes ", Count(node), " del tepër i madh."});
}

std::string BranchResultsTooLargeSentence(int branch) {
  return Concat(
      {kSolveFails, ": tensioni ose rryma e degës ", Count(branch), " del tepër e madhe."});
}

std::string UnreadableFileSentence() { return "Skedari nuk mund të lexohet."; }

}  // namespace volterna
