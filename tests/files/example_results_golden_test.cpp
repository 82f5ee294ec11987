// The whole calculation of the built-in example circuit, from its file on
// disk to the results file, against the results file derived independently
// from the program's rules (tests/data/derive_example_results.py).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "files/windows1252_file_store.h"
#include "files/windows1252_files.h"
#include "run/calculation_run.h"
#include "support/qt_files.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::ReadBytes;

TEST(ExampleCircuit, ResultsFileMatchesTheIndependentDerivationByteForByte) {
  const QByteArray expected = testing::DataFile("example.zgj");
  ASSERT_FALSE(expected.isEmpty());
  ASSERT_NE(expected, "<missing>");

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString circuitPath = QDir(folder.path()).filePath("example.txt");
  ASSERT_TRUE(testing::WriteBytes(circuitPath, testing::DataFile("example.txt")));

  // The input field as a load leaves it: every line followed by a line break.
  const std::optional<QString> circuitText = ReadWindows1252Text(circuitPath);
  ASSERT_TRUE(circuitText.has_value());
  const std::string inputText = QString(*circuitText).replace("\r\n", "\n").toStdString();

  const CalculationInputs inputs{circuitPath.toStdString(), inputText, "."};
  testing::RecordingHost host;
  Windows1252FileStore files;

  const Calculation calculation = CalculateCircuit(inputs, host, files);
  ASSERT_EQ(calculation.outcome, RunOutcome::Reported);

  EXPECT_TRUE(host.messages.empty());
  const QString resultsPath = QDir(folder.path()).filePath("example.zgj");
  EXPECT_EQ(calculation.resultsPath, resultsPath.toStdString());
  EXPECT_EQ(ReadBytes(resultsPath), expected);

  // The window shows the file's tables below 16 empty lines, without the
  // circuit text and the title that open the file.
  const QByteArray title = "Rezultatet e llogaritjes:\r\n\r\n";
  const qsizetype tablesStart = expected.indexOf(title) + title.size();
  ASSERT_GT(tablesStart, title.size());
  EXPECT_EQ(QByteArray::fromStdString(host.window.text),
            QByteArray("\r\n").repeated(16) + expected.mid(tablesStart));
}

}  // namespace
}  // namespace volterna
