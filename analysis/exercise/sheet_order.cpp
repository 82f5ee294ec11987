/*
 * Turns the typed options for an exercise sheet into a SheetOrder, or into one sentence about the
 * first option that fails. ReadSheetRequest checks the exercise count, then the nodes, then the
 * branches against the nodes already set, then the circuit kind and the seed. The local helpers
 * parse digits and ranges, and word the range errors and the narrowing notice. The last three
 * functions only word the subtitles and the no-circuit sentence.
 */
#include "exercise/sheet_order.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace volterna {
namespace {

using std::to_string;

// A whole number written in decimal digits alone, or nothing.
std::optional<std::uint64_t> Digits(std::string_view text) {
  // Anything but the digits 0 to 9 gives nothing, including a sign, a blank or an empty text.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value past the largest std::uint64_t makes from_chars report an error, so
  // "18446744073709551616" gives nothing instead of a wrapped number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "A-B" or "A" (as A-A), both from `lowest` to `highest` and A <= B.
std::optional<CountRange> RangeOf(std::string_view text, int lowest, int highest) {
  const std::size_t dash = text.find('-');
  // A second dash, as in "2-3-4", is refused. With no dash, `dash` is npos and the substr below
  // takes the whole text.
  if (dash != std::string_view::npos && text.find('-', dash + 1) != std::string_view::npos)
    return std::nullopt;
  const std::optional<std::uint64_t> low = Digits(text.substr(0, dash));
  const std::optional<std::uint64_t> high =
      dash == std::string_view::npos ? low : Digits(text.substr(dash + 1));
  // With lowest 2, "3-7" gives {3, 7}, while "7-3", "1-4" and "-5" (an empty low end) give
  // nothing.
  if (!low || !high || *low < static_cast<std::uint64_t>(lowest) || *low > *high ||
      *high > static_cast<std::uint64_t>(highest))
    return std::nullopt;
  // Both ends are at most `highest`, an int, so the casts keep their values.
  return CountRange{static_cast<int>(*low), static_cast<int>(*high)};
}

// `low` and `high` name the range's ends as the help does.
std::string RangeError(const std::string& option, const std::string& low, const std::string& high,
                       int lowest, int highest, const std::string& given) {
  return "--" + option + " pret " + low + "-" + high + " ose " + low + ", numra të plotë nga " +
         to_string(lowest) + " deri " + to_string(highest) + ", me " + low + " jo më të madh se " +
         high + ": '" + given + "'.";
}

// A circuit of n nodes takes n to 2n - 1 branches: what is wrong with a
// range of branches that leaves no count for the most nodes or for the
// fewest, or nothing.
std::string BranchRangeError(CountRange nodes, CountRange branches) {
  // With nodes 3-5 and branches 2-4, a 5-node circuit needs at least 5 branches, so this is an
  // error.
  if (branches.high < nodes.high) {
    const std::string most = to_string(nodes.high);
    return "--branches: një qark me " + most + " nyje ka të paktën " + most + " degë.";
  }
  // With nodes 3-5 and branches 6-9, the 3-node circuit takes at most 5 branches, which is below
  // 6.
  const int most = 2 * nodes.low - 1;
  if (branches.low > most) {
    return "--branches: një qark me " + to_string(nodes.low) + " nyje ka të shumtën " +
           to_string(most) + " degë.";
  }
  return {};
}

// What is said of a range of branches that some circuits take only in part,
// or nothing.
std::string NarrowedNotice(CountRange nodes, CountRange branches, const std::string& given) {
  const int most = std::min(2 * nodes.low - 1, kMaxBranches);
  // There is no notice when every branch count fits every node count. Nodes 3-4 with branches 4-5
  // gives most 5, so none; branches 3-5 would not fit 4 nodes and gets the notice.
  if (branches.low >= nodes.high && branches.high <= most) return {};
  return "Një qark me n nyje ka nga n deri 2n − 1 degë: --branches " + given +
         " ngushtohet brenda këtyre kufijve për çdo qark.";
}

}  // namespace

std::variant<SheetOrder, std::string> ReadSheetRequest(const SheetRequest& request) {
  SheetOrder order;
  const std::optional<std::uint64_t> count = Digits(request.count);
  // Zero, more than kMostExercises, or a count that is not digits alone ends the reading here, so
  // later options are not looked at.
  if (!count || *count < 1 || *count > kMostExercises) {
    return "--exercises pret numrin e ushtrimeve, nga 1 deri " + to_string(kMostExercises) + ": '" +
           request.count + "'.";
  }
  order.count = static_cast<int>(*count);
  // Nodes are set before branches are read because the branch checks use order.settings.nodes.
  // Without --nodes, those checks see the range ExerciseSettings starts with.
  if (request.nodes) {
    const std::optional<CountRange> nodes =
        RangeOf(*request.nodes, kFewestExerciseNodes, kMaxNodes);
    if (!nodes)
      return RangeError("nodes", "A", "B", kFewestExerciseNodes, kMaxNodes, *request.nodes);
    order.settings.nodes = *nodes;
  }
  if (request.branches) {
    const std::optional<CountRange> branches = RangeOf(*request.branches, 1, kMaxBranches);
    if (!branches) return RangeError("branches", "C", "D", 1, kMaxBranches, *request.branches);
    std::string error = BranchRangeError(order.settings.nodes, *branches);
    if (!error.empty()) return error;
    order.settings.branches = *branches;
    // A notice does not stop the order; it is kept for the caller to show.
    order.narrowed = NarrowedNotice(order.settings.nodes, *branches, *request.branches);
  }
  // Both kinds given is refused, and --dc alone leaves the kind that ExerciseSettings starts with.
  if (request.dc && request.ac) return std::string("Zgjidhni njërën: --dc ose --ac.");
  if (request.ac) order.settings.kind = CircuitKind::AC;
  if (request.seed) {
    // Without --seed the seed stays empty. Any digits-only value up to the largest std::uint64_t,
    // 0 included, is kept as given.
    order.seed = Digits(*request.seed);
    if (!order.seed) {
      return "--seed pret një numër të plotë nga 0 deri 18446744073709551615: '" + *request.seed +
             "'.";
    }
  }
  return order;
}

std::string SheetSubtitle(std::uint64_t seed) {
  return "Fleta e ushtrimeve me --seed " + to_string(seed);
}

std::string SolutionsSubtitle(std::uint64_t seed) {
  return "Zgjidhjet e ushtrimeve me --seed " + to_string(seed);
}

std::string NoCircuitFoundSentence(int number) {
  return "Për ushtrimin " + to_string(number) +
         " nuk u gjet qark me një zgjidhje dhe potenciale nga 0.1 deri 1000 pas " +
         to_string(kDrawsPerExercise) + " provash; provoni nyje ose degë të tjera.";
}

}  // namespace volterna
