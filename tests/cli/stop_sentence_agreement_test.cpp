// `volterna --draw` and `volterna --check` on every circuit file of the test
// data and the fuzzing seeds, each run as a user runs it: where the
// calculation's reader stops, --draw tells the same line and the same
// sentence as --check's error; where it reads to the end, --draw tells
// nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cctype>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "circuit/circuit_reader.h"
#include "files/windows1252_file_store.h"
#include "support/program_run.h"
#include "support/qt_files.h"

namespace volterna {
namespace {

using testing::ProgramRun;
using testing::RunWithoutDisplay;

// The circuit files of the test data and every fuzzing seed.
std::vector<std::string> CircuitFiles() {
  std::vector<std::string> files;
  const auto add = [&files](const char* folder, const QStringList& filters) {
    const QDir dir(QString::fromUtf8(folder));
    for (const QString& name : dir.entryList(filters, QDir::Files, QDir::Name)) {
      files.push_back(dir.filePath(name).toStdString());
    }
  };
  add(VOLTERNA_TEST_DATA_DIR, {QStringLiteral("*.txt")});
  add(VOLTERNA_SEED_CORPUS_DIR, {});
  return files;
}

// "data_example", "corpus_too_few_commas": the folder and the file's name.
std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  const QFileInfo file(QString::fromStdString(info.param));
  std::string name = (file.dir().dirName() + '_' + file.completeBaseName()).toStdString();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The line and the sentence of --check's error in what it printed for
// `name`, or nothing when it printed no error.
struct Told {
  int line = 0;
  QString sentence;
};
std::optional<Told> CheckError(const QString& printed, const QString& name) {
  const QRegularExpression error(
      QStringLiteral("^%1:(\\d+):\\d+: gabim: (.*)$").arg(QRegularExpression::escape(name)),
      QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = error.match(printed);
  if (!match.hasMatch()) return std::nullopt;
  return Told{match.captured(1).toInt(), match.captured(2)};
}

class StopSentenceAgreement : public ::testing::TestWithParam<std::string> {};

TEST_P(StopSentenceAgreement, DrawTellsTheStopAsCheckDoes) {
  const QString source = QString::fromStdString(GetParam());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString circuit = folder.filePath(QStringLiteral("qarku.txt"));
  ASSERT_TRUE(testing::WriteBytes(circuit, testing::ReadBytes(source)));
  // Whether the calculation's reader stops, on the text the calculation reads.
  const std::optional<std::string> text = Windows1252FileStore().ReadText(circuit.toStdString());
  ASSERT_TRUE(text.has_value());
  const std::variant<Circuit, ReadFailure> read = ReadCircuit(*text);

  const ProgramRun drawn =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, {"--draw", "qarku.txt"}, folder.path());
  const ProgramRun checked =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, {"--check", "qarku.txt"}, folder.path());
  ASSERT_NE(drawn.exitCode, -1);
  ASSERT_NE(checked.exitCode, -1);

  const auto* failure = std::get_if<ReadFailure>(&read);
  if (failure == nullptr) {
    EXPECT_EQ(drawn.err.toStdString(), "");
    return;
  }
  const std::optional<Told> error = CheckError(checked.out, QStringLiteral("qarku.txt"));
  ASSERT_TRUE(error.has_value()) << checked.out.toStdString();
  EXPECT_EQ(error->line, failure->line);
  EXPECT_EQ(drawn.err.toStdString(), QStringLiteral("%1: Leximi u ndal në rreshtin %2. %3\n")
                                         .arg(circuit)
                                         .arg(error->line)
                                         .arg(error->sentence)
                                         .toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryCircuitFile, StopSentenceAgreement,
                         ::testing::ValuesIn(CircuitFiles()), CaseName);

}  // namespace
}  // namespace volterna
