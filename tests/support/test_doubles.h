#pragma once

// Test doubles shared by every test, the benchmark and the fuzz target: an
// in-memory file store and a recording window, so the core runs without a
// window or a disk.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/calculation_inputs.h"
#include "run/calculation_host.h"
#include "run/text_file_store.h"

namespace volterna::testing {

// Renders what it is given: blanks as blanks, a line end as CR LF. Also keeps
// every call, to check the columns that tabs and zone moves announce.
class RecordingChannel : public PrintChannel {
 public:
  struct Call {
    enum Kind { Text, Blanks, EndLine } kind;
    std::string text;
    int count = 0;
    int toColumn = 0;
  };

  void WriteText(std::string_view text) override;
  // Aborts on a negative count, which no print rule can ask for.
  void WriteBlanks(int count, int toColumn) override;
  void EndLine() override;

  std::string text;  // everything, line ends as "\r\n"
  std::vector<Call> calls;

  // The lines written so far (split at "\r\n"; an open last line counts).
  std::vector<std::string> Lines() const;
};

struct ShownMessage {
  std::string text;
  MessageIcon icon;
  bool operator==(const ShownMessage&) const = default;
};

// The circuit file of most tests, and the inputs of a run that reads it with
// an empty input field and "." as the decimal separator.
inline const std::string kCircuitPath = "/home/nxenesi/qarqet/qarku.txt";
CalculationInputs TestInputs();

class RecordingHost : public CalculationHost {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon) override;
  void ClearPrintedText() override;
  void FocusInputField() override;
  PrintChannel& WindowChannel() override { return window; }

  RecordingChannel window;
  std::vector<ShownMessage> messages;
  // Every host call in order: "message", "clear", "focus".
  std::vector<std::string> events;
  int clears = 0;
  int focuses = 0;
};

class MemoryFileStore : public TextFileStore {
 public:
  std::optional<std::string> ReadText(const std::string& path) override;
  std::unique_ptr<ResultsFile> CreateResults(const std::string& path) override;

  std::map<std::string, std::string> files;  // path -> text (CR LF lines)
  bool failCreate = false;
  bool failCommit = false;
  std::vector<std::string> created;  // paths CreateResults was asked for
};

}  // namespace volterna::testing
