// Times the page's work on one circuit file, the same source compiled
// natively and to WebAssembly, so that the two can be set side by side:
//   volterna-calculation-timing FILE.txt
// prints, for calculate, check and drawing, the fastest of several rounds
// in microseconds per call.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "web_core/disk_files.h"
#include "web_core/page_calculation.h"

namespace {

constexpr int kRounds = 7;
constexpr int kCallsPerRound = 20;

double FastestMicroseconds(const std::function<std::size_t()>& work) {
  double fastest = 1e300;
  std::size_t sink = 0;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kCallsPerRound; ++call) sink += work();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    fastest = std::min(fastest, took.count() / kCallsPerRound);
  }
  // The work's result is used, so that none of it is left out.
  if (sink == 0) std::puts("(empty results)");
  return fastest;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: volterna-calculation-timing FILE.txt\n", stderr);
    return 2;
  }
  volterna::DiskFiles files;
  const std::optional<std::string> text = files.ReadText(argv[1]);
  if (!text) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const volterna::PageCalculationInputs inputs{"qarku.txt", *text, *text, "."};
  std::printf("calculate %.1f\n", FastestMicroseconds([&] {
                return volterna::CalculateForPage(inputs).resultsText.size();
              }));
  std::printf("check %.1f\n",
              FastestMicroseconds([&] {
                // One more than the findings: a text without any counts too.
                return volterna::CheckForPage(*text).size() + 1;
              }));
  std::printf("drawing %.1f\n",
              FastestMicroseconds([&] { return volterna::DrawingForPage(*text).svg.size(); }));
  return 0;
}
