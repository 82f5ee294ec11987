// The whole calculation of the built-in example circuit, from its file on
// disk to the results file, against the results file derived independently
// from the documented rules (tests/data/derive_example_results.py).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "calculation_run.h"
#include "circuit_model.h"
#include "windows1252_file_store.h"
#include "windows1252_files.h"

namespace volterna {
namespace {

class RecordingChannel : public PrintChannel {
 public:
  void WriteText(std::string_view text) override { text_.append(text); }
  void WriteBlanks(int count, int /*toColumn*/) override { text_.append(count, ' '); }
  void EndLine() override { text_.append("\r\n"); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

class RecordingHost : public CalculationHost {
 public:
  RecordingHost(std::string caption, std::string inputText)
      : caption_(std::move(caption)), inputText_(std::move(inputText)) {}

  void ShowMessage(const std::string& text, MessageIcon /*icon*/) override {
    messages_.push_back(text);
  }
  void ClearPrintedText() override {}
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return window_; }
  std::string CircuitFileCaption() const override { return caption_; }
  std::string InputFieldText() const override { return inputText_; }
  std::string DecimalSeparator() const override { return "."; }

  const std::vector<std::string>& Messages() const { return messages_; }
  const std::string& WindowText() const { return window_.Text(); }

 private:
  std::string caption_;
  std::string inputText_;
  RecordingChannel window_;
  std::vector<std::string> messages_;
};

QByteArray BytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ExampleCircuit, ResultsFileMatchesTheIndependentDerivationByteForByte) {
  const QDir data(VOLTERNA_TEST_DATA_DIR);
  const QByteArray expected = BytesOf(data.filePath("example.zgj"));
  ASSERT_FALSE(expected.isEmpty());

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString circuitPath = QDir(folder.path()).filePath("example.txt");
  ASSERT_TRUE(QFile::copy(data.filePath("example.txt"), circuitPath));

  // The input field as a load leaves it: every line followed by a line break.
  const std::optional<QString> circuitText = ReadWindows1252Text(circuitPath);
  ASSERT_TRUE(circuitText.has_value());
  const std::string inputText = QString(*circuitText).replace("\r\n", "\n").toStdString();

  RecordingHost host(circuitPath.toStdString(), inputText);
  Windows1252FileStore files;
  CircuitModel model;

  ASSERT_EQ(CalculateCircuit(model, host, files), RunOutcome::Reported);

  EXPECT_TRUE(host.Messages().empty());
  const QString resultsPath = QDir(folder.path()).filePath("example.zgj");
  EXPECT_EQ(model.ResultsPath, resultsPath.toStdString());
  EXPECT_EQ(BytesOf(resultsPath), expected);

  // The window shows the file's tables below 16 empty lines, without the
  // circuit text and the title that open the file.
  const QByteArray title = "Rezultatet e llogaritjes:\r\n\r\n";
  const qsizetype tablesStart = expected.indexOf(title) + title.size();
  ASSERT_GT(tablesStart, title.size());
  EXPECT_EQ(QByteArray::fromStdString(host.WindowText()),
            QByteArray("\r\n").repeated(16) + expected.mid(tablesStart));
}

}  // namespace
}  // namespace volterna
