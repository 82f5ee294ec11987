// What the page receives from the core: the calculation as the window makes
// it, the checker's findings.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "disk/windows1252.h"
#include "support/test_circuits.h"
#include "web_core/json_text.h"
#include "web_core/page_calculation.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::ExampleCircuitFile;

QJsonDocument Parsed(const std::string& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
  return document;
}

std::string FileBytes(const std::string& name) {
  std::ifstream file(std::string(VOLTERNA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The field's text for a file's text, lines ending in "\n", as a load gives.
std::string FieldLines(std::string text) {
  std::string lines;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] == '\r') continue;
    lines += text[p];
  }
  return lines;
}

std::string PlainLine(const QJsonArray& items) {
  std::string line;
  for (const QJsonValue& item : items) {
    const QJsonObject object = item.toObject();
    line += object.contains("text") ? object["text"].toString().toStdString()
                                    : std::string(object["blanks"].toInt(), ' ');
  }
  return line;
}

TEST(PageCalculation, TheExampleGivesTheDesktopsResultsFileAndClosingMessage) {
  const std::string file = FromWindows1252(FileBytes("example.txt"));
  const QJsonObject result =
      Parsed(CalculateForPage({"qarku.txt", file, FieldLines(file), "."})).object();

  EXPECT_EQ(result["outcome"].toString(), "reported");
  EXPECT_EQ(result["resultsName"].toString(), "qarku.zgj");
  // The results file the desktop program writes for the example.
  EXPECT_EQ(result["resultsText"].toString().toStdString(),
            FromWindows1252(FileBytes("example.zgj")));
  const QJsonArray messages = result["messages"].toArray();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0]["text"].toString().toStdString(),
            testing::SuccessMessage("qarku.zgj"));
  EXPECT_FALSE(messages[0]["warning"].toBool());

  // The window's printed text, below its empty top lines, is the results
  // file's tables, line for line.
  std::string printed;
  for (const QJsonValue& line : result["printed"].toArray()) {
    const std::string text = PlainLine(line.toArray());
    if (!printed.empty() || !text.empty()) printed += text + "\r\n";
  }
  EXPECT_NE(printed.find("Potenciali i nyjes"), std::string::npos);
  EXPECT_NE(result["resultsText"].toString().toStdString().find(printed), std::string::npos);

  // One phasor per branch; the drawing carries every branch.
  EXPECT_EQ(result["phasors"].toArray().size(), 8);
  const std::string svg = result["schematicSvg"].toString().toStdString();
  for (int branch = 1; branch <= 8; ++branch) {
    EXPECT_NE(svg.find("data-branch=\"" + std::to_string(branch) + "\""), std::string::npos);
  }
  EXPECT_FALSE(result["equations"].toArray().isEmpty());
}

TEST(PageCalculation, AReadStopTellsItsLineAndPrintsNothing) {
  // Two branches promised, one given: the second branch line, line 8, is
  // missing.
  const std::string text = CircuitFile("2", "2", {"1, 2, 10, 5, 0"});
  const QJsonObject result = Parsed(CalculateForPage({"qarku.txt", text, FieldLines(text), "."})).object();
  EXPECT_EQ(result["outcome"].toString(), "readFailed");
  EXPECT_EQ(result["readStopLine"].toInt(), 8);
  EXPECT_EQ(result["messages"].toArray().size(), 1);
  EXPECT_TRUE(result["printed"].toArray().isEmpty());
  EXPECT_TRUE(result["resultsText"].toString().isEmpty());
  EXPECT_TRUE(result["schematicSvg"].toString().isEmpty());
}

TEST(PageCheck, AFindingKeepsItsLineColumnsAndSeverity) {
  // "J" is no imaginary unit: a warning on the field that holds it, line 7
  // ("1, 2, 10 + J5, 0, 0"), the field "10 + J5" at characters 5 to 12.
  const std::string text = CircuitFile("2", "1", {"1, 2, 10 + J5, 0, 0"});
  const QJsonArray findings = Parsed(CheckForPage(text)).array();
  ASSERT_FALSE(findings.isEmpty());
  const QJsonObject first = findings[0].toObject();
  EXPECT_EQ(first["line"].toInt(), 7);
  EXPECT_LE(first["begin"].toInt(), 9);
  EXPECT_GE(first["end"].toInt(), 12);
  EXPECT_FALSE(first["error"].toBool());
  EXPECT_EQ(first["severity"].toString(), "kujdes");
  EXPECT_FALSE(first["sentence"].toString().isEmpty());
}

TEST(PageDrawing, DrawsTheTextWithoutResults) {
  const std::string text = ExampleCircuitFile();
  const std::string svg = DrawingForPage(text);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("data-branch=\"8\""), std::string::npos);
  // After a calculation the same drawing gains its results.
  const QJsonObject result = Parsed(CalculateForPage({"qarku.txt", text, FieldLines(text), "."})).object();
  EXPECT_GT(result["schematicSvg"].toString().toStdString().size(), svg.size());
}

TEST(Json, StringsReadBackAsWritten) {
  for (const std::string& text : std::vector<std::string>{"plain", "quote \" and \\ backslash", "tab\tline\r\nend",
                                 std::string("nul\0byte", 8), "ë € 😀"}) {
    const std::string json = std::string("[").append(JsonString(text)).append("]");
    EXPECT_EQ(Parsed(json).array()[0].toString().toStdString(), text) << json;
  }
  EXPECT_EQ(Parsed(std::string("[").append(JsonNumber(-0.1)).append("]")).array()[0].toDouble(),
            -0.1);
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
}  // namespace volterna
