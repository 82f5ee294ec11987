// The core on the command line under Node.js, for tests and scripts:
//   node volterna.mjs --calculate FILE.txt...   (or -c)
//   node volterna.mjs --check FILE...
// The files written, standard output, standard error and exit status are
// the desktop program's for the same arguments.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/control_characters.h"
#include "circuit/text_lines.h"
#include "disk/circuit_file.h"
#include "run/calculation_run.h"
#include "terminal/terminal.h"
#include "web_core/disk_files.h"

namespace volterna {
namespace {

constexpr int kUsageError = 2;

// The calculation's host without a window: messages go to standard error.
class TerminalHost : public CalculationHost {
 public:
  void ShowMessage(const std::string& text, MessageIcon) override { Tell(text); }
  void ClearPrintedText() override {}
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return no_window_; }

 private:
  NoChannel no_window_;
};

// The field's text as loading the file leaves it, lines ending in "\n".
std::string LoadedFieldLines(const std::string& path) {
  DiskFiles files;
  const std::string text = files.ReadText(path).value_or(std::string());
  std::vector<std::string_view> lines = SplitLines(text);
  if (lines.empty()) lines.emplace_back();
  std::string field;
  for (const std::string_view line : lines) field.append(line).append("\n");
  return field;
}

// One file, as a click on "Llogarit qarkun" calculates it; whether it was.
bool CalculateFile(const std::string& path) {
  const CalculationInputs inputs{path, LoadedFieldLines(path), "."};
  TerminalHost host;
  DiskFiles files;
  const Calculation calculation = CalculateCircuit(inputs, host, files);
  if (calculation.outcome == RunOutcome::ReadFailed) return false;
  if (calculation.outcome == RunOutcome::Reported) {
    Write(stdout, TerminalLines(files.ReadText(calculation.resultsPath).value_or(std::string())));
  }
  host.ShowMessage(ClosingMessage(calculation), MessageIcon::None);
  return calculation.outcome == RunOutcome::Reported;
}

std::string AbsolutePath(const std::string& file) {
  std::error_code error;
  return std::filesystem::absolute(file, error).lexically_normal().string();
}

int CalculateFiles(const std::vector<std::string>& files) {
  bool allDone = true;
  for (const std::string& file : files) {
    // With several files, each one's output begins with its name.
    if (files.size() > 1) Write(stdout, "==> " + file + " <==\n");
    if (const std::optional<std::string> refusal = CircuitFileRefusal(file)) {
      Tell(*refusal);
      allDone = false;
      continue;
    }
    allDone = CalculateFile(AbsolutePath(file)) && allDone;
  }
  std::fflush(stdout);
  return allDone ? 0 : 1;
}

std::string Sentence(const Finding& finding) {
  return std::string(SeverityWord(finding.severity)) + ": " +
         WithControlCharactersShown(finding.sentence);
}

// Whether a calculation of the file would succeed.
bool CheckFile(const std::string& file) {
  const std::string name = WithControlCharactersShown(file);
  DiskFiles files;
  const std::optional<std::string> text = IsRegularFile(file) ? files.ReadText(file) : std::nullopt;
  if (!text) {
    std::fflush(stdout);
    Write(stderr, name + ": " + Sentence(UnreadableFileFinding()) + '\n');
    std::fflush(stderr);
    return false;
  }
  const std::vector<Finding> findings = CheckCircuitText(*text);
  for (const Finding& finding : findings) {
    Write(stdout, name + ':' + std::to_string(finding.line) + ':' +
                      std::to_string(finding.columns.begin + 1) + ": " + Sentence(finding) + '\n');
  }
  return !CalculationFails(findings);
}

int CheckFiles(const std::vector<std::string>& files) {
  bool clean = true;
  for (const std::string& file : files) clean = CheckFile(file) && clean;
  std::fflush(stdout);
  return clean ? 0 : 1;
}

int Refuse(const std::string& error) {
  Write(stderr, "volterna.mjs: " + error + '\n');
  return kUsageError;
}

int Run(const std::vector<std::string>& arguments) {
  bool calculate = false;
  bool check = false;
  std::vector<std::string> files;
  bool optionsEnd = false;
  for (const std::string& argument : arguments) {
    if (optionsEnd || argument.empty() || argument[0] != '-' || argument == "-") {
      files.push_back(argument);
    } else if (argument == "--") {
      optionsEnd = true;
    } else if (argument == "-c" || argument == "--calculate") {
      calculate = true;
    } else if (argument == "--check") {
      check = true;
    } else {
      return Refuse("Opsion i panjohur: '" + argument + "' (--calculate, --check).");
    }
  }
  if (calculate && check) return Refuse("Zgjidhni njërën: --calculate ose --check.");
  if (!calculate && !check) return Refuse("Jepni --calculate ose --check.");
  if (files.empty()) {
    return Refuse(std::string("Jepni të paktën një skedar qarku për --") +
                  (calculate ? "calculate." : "check."));
  }
  return calculate ? CalculateFiles(files) : CheckFiles(files);
}

}  // namespace
}  // namespace volterna

int main(int argc, char* argv[]) {
  return volterna::StatusAfterStandardOutput(
      volterna::Run(std::vector<std::string>(argv + 1, argv + argc)));
}
