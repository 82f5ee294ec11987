// The SVG file of a drawing: groups that other tools can read, texts that
// survive any characters, and a file written whole or not at all.
#include "files/schematic_svg_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <set>
#include <tuple>
#include <vector>

#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_svg.h"
#include "support/file_permissions.h"

namespace volterna {
namespace {

// Lays out the circuit that a text describes, measuring texts with ConservativeTextWidth.
SchematicDrawing Drawn(std::string_view text) {
  return LayOutSchematic(ReadSchematicCircuit(text), ConservativeTextWidth);
}

// Single letters take the place of the example's heading lines; the tests still expect five nodes
// and eight branches from this text.
const char kExample[] =
    "n\n5\nd\n8\nI\nN\n1, 2, 15 + j3, 0, 3 + j2\n1, 3, 5 - j, 0, 0\n3, 5, 10 + j2, 20 , 2 + j\n"
    "2, 3, 10 + j4, 0, 0\n3, 5, -j4, 0, 0\n3, 4, 30, 0, 0\n2, 4, 30 + j2, 20 + j2, 0\n"
    "4, 5, 4 +j6, 0, 0\n";

// What ReadBack collects from an SVG text, for comparison with the drawing.
struct Read {
  QString width, height, description;
  std::set<int> nodes;
  std::vector<std::tuple<int, int, int>> branches;  // number, from, to
  std::vector<QString> texts;
  // Starts true and is ANDed over each text element, so one element without bold Arial makes it
  // false; it stays true when there are no texts.
  bool boldArialEverywhere = true;
};

// Walks every start element. readElementText consumes the content of desc and text elements, so
// any elements nested inside them are not visited.
Read ReadBack(const std::string& svg) {
  Read read;
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    // A missing attribute reads as 0.
    const auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toInt(); };
    if (xml.name() == u"svg") {
      read.width = a.value(QLatin1String("width")).toString();
      read.height = a.value(QLatin1String("height")).toString();
    } else if (xml.name() == u"desc") {
      read.description = xml.readElementText();
    } else if (xml.name() == u"g" && a.value(QLatin1String("class")) == u"node") {
      read.nodes.insert(number("data-node"));
    } else if (xml.name() == u"g" && a.value(QLatin1String("class")) == u"branch") {
      read.branches.emplace_back(number("data-branch"), number("data-from"), number("data-to"));
    } else if (xml.name() == u"text") {
      read.boldArialEverywhere = read.boldArialEverywhere &&
                                 a.value(QLatin1String("font-family")) == u"Arial" &&
                                 a.value(QLatin1String("font-weight")) == u"bold";
      read.texts.push_back(xml.readElementText());
    }
  }
  // A parse error fails the test but still returns whatever was read before it.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return read;
}

TEST(SchematicSvg, EachNodeAndBranchIsAGroupNamingItsNodes) {
  const SchematicDrawing drawing = Drawn(kExample);
  const Read read = ReadBack(SchematicSvg(drawing, "Skema e shembullit"));
  // Width and height are compared as numbers, so how the file formats them does not matter.
  EXPECT_EQ(read.width.toDouble(), drawing.width);
  EXPECT_EQ(read.height.toDouble(), drawing.height);
  EXPECT_EQ(read.description, QStringLiteral("Skema e shembullit"));
  EXPECT_EQ(read.nodes, (std::set<int>{1, 2, 3, 4, 5}));
  // The example's branch lines, in their order.
  const std::vector<std::tuple<int, int, int>> branches = {
      {1, 1, 2}, {2, 1, 3}, {3, 3, 5}, {4, 2, 3}, {5, 3, 5}, {6, 3, 4}, {7, 2, 4}, {8, 4, 5}};
  // The branch groups carry numbers 1 to 8 in the order of the text's branch lines, each with its
  // own pair of nodes.
  EXPECT_EQ(read.branches, branches);
  EXPECT_TRUE(read.boldArialEverywhere);
}

TEST(SchematicSvg, TextsAsTypedSurviveMarkupCharacters) {
  const Read read =
      ReadBack(SchematicSvg(Drawn("n\n2\nd\n1\nI\nN\n1, 2, 5 <&> \"x\", 0, 0\n"), "a < b & c"));
  // Reading the XML back must give the typed text, so the SVG has to escape these characters.
  EXPECT_NE(std::find(read.texts.begin(), read.texts.end(), QStringLiteral("5 <&> \"x\"")),
            read.texts.end());
  EXPECT_EQ(read.description, QStringLiteral("a < b & c"));
}

TEST(SchematicSvg, SavedWholeOrNotAtAll) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("skema.svg");
  const SchematicDrawing drawing = Drawn(kExample);
  // An empty string means the save succeeded; anything else is an error text.
  EXPECT_EQ(SaveSchematicSvg(path, drawing, QStringLiteral("d")), QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file holds exactly what SchematicSvg produces for the same drawing and description.
  EXPECT_EQ(file.readAll().toStdString(), SchematicSvg(drawing, "d"));
  file.close();

  if (!testing::EnforceFilePermissions()) GTEST_SKIP() << "file permissions are not enforced here";
  // With the folder read-only, no new file can be made in it.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
  const QString refused = QDir(folder.path()).filePath("tjeter.svg");
  EXPECT_FALSE(SaveSchematicSvg(refused, drawing, QStringLiteral("d")).isEmpty());
  // A refused save leaves neither the target nor any partial or temporary file behind.
  EXPECT_FALSE(QFile::exists(refused));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"skema.svg"});
  // Write permission is restored so that the temporary folder can be deleted.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace volterna
