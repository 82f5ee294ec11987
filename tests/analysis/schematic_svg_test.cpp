// The drawing as an SVG document: its markup, its numbers and how any text
// survives in it.
#include "schematic/schematic_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schematic/xml_escaped.h"

namespace volterna {
namespace {

// One branch, a note and an item-less node make up the drawing, so each shape kind is checked
// once: every group becomes a g element, a branch carrying its number and both nodes as data
// attributes, and every item is written on its own line indented one step deeper than its group.
TEST(SchematicSvg, WritesEveryKindOfShapeOnALineOfItsOwn) {
  SchematicDrawing drawing{120.5, 80, {}};
  DrawGroup branch{DrawGroupKind::Branch, 1, 1, 2, {}, {}, {}};
  // The colour {255, 0, 16} is written as two hex digits per channel, "#ff0010", and the y of
  // 0.125 is rounded to "0.13".
  branch.items.push_back({DrawRole::Wire, DrawLine{{0, 0.125}, {10, 20}, 1, {255, 0, 16}}});
  // The text content is escaped, so "R<1>" appears as "R&lt;1&gt;", and its blanks are kept by
  // xml:space.
  branch.items.push_back(
      {DrawRole::Label, DrawText{{5, 6}, "R<1>", TextAnchor::Middle, 13, {0, 0, 0}}});
  DrawGroup note{DrawGroupKind::Note, 0, 0, 0, {}, {}, {}};
  // A quarter turn clockwise on the screen from 0 degrees: from the right of
  // the centre down to below it.
  note.items.push_back({DrawRole::Symbol, DrawArc{{10, 10}, 5, 0, -90, 2, {1, 2, 3}}});
  // The box {1, 2, 4, 6} is left, top, right, bottom, so width is 4 - 1 = 3 and height is 6 - 2 =
  // 4; the expected rect has a fill and rx 1.5 but no stroke.
  note.items.push_back(
      {DrawRole::LabelPlate, DrawRect{{1, 2, 4, 6}, 1.5, true, {255, 255, 255}, 0, {}}});
  // This circle is unfilled, so it gets fill none and a black stroke of width 1.5.
  note.items.push_back({DrawRole::Disc, DrawCircle{{3, 4}, 2, false, {}, 1.5, {0, 0, 0}}});
  note.items.push_back({DrawRole::Arrow, DrawPolygon{{{0, 0}, {1, 0.5}, {0, 1}}, {0, 0, 255}}});
  // A group with no items closes itself: the node becomes a single empty g element.
  drawing.groups = {branch, note, DrawGroup{DrawGroupKind::Node, 2, 0, 0, {}, {}, {}}};

  // The second argument becomes the escaped desc. The page size sets both the svg size and its
  // viewBox, and a white rect covers the page before any group.
  EXPECT_EQ(
      SchematicSvg(drawing, "a & b"),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"120.5\" height=\"80\" "
      "viewBox=\"0 0 120.5 80\">\n"
      " <title>Skema e qarkut</title>\n"
      " <desc>a &amp; b</desc>\n"
      " <rect width=\"120.5\" height=\"80\" fill=\"#ffffff\"/>\n"
      " <g class=\"branch\" data-branch=\"1\" data-from=\"1\" data-to=\"2\">\n"
      "  <line class=\"wire\" x1=\"0\" y1=\"0.13\" x2=\"10\" y2=\"20\" stroke=\"#ff0010\" "
      "stroke-width=\"1\"/>\n"
      "  <text class=\"label\" x=\"5\" y=\"6\" font-family=\"Arial\" font-size=\"13\" "
      "font-weight=\"bold\" text-anchor=\"middle\" fill=\"#000000\" "
      "xml:space=\"preserve\">R&lt;1&gt;</text>\n"
      " </g>\n"
      " <g class=\"note\">\n"
      "  <path class=\"symbol\" d=\"M 15 10 A 5 5 0 0 1 10 15\" fill=\"none\" stroke=\"#010203\" "
      "stroke-width=\"2\"/>\n"
      "  <rect class=\"plate\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" rx=\"1.5\" "
      "fill=\"#ffffff\"/>\n"
      "  <circle class=\"disc\" cx=\"3\" cy=\"4\" r=\"2\" fill=\"none\" stroke=\"#000000\" "
      "stroke-width=\"1.5\"/>\n"
      "  <polygon class=\"arrow\" points=\"0,0 1,0.5 0,1\" fill=\"#0000ff\"/>\n"
      " </g>\n"
      " <g class=\"node\" data-node=\"2\"/>\n"
      "</svg>\n");
}

TEST(SchematicSvg, AnArcOverHalfATurnIsTheLargeOne) {
  SchematicDrawing drawing{20, 20, {}};
  DrawGroup note{DrawGroupKind::Note, 0, 0, 0, {}, {}, {}};
  // Three quarters counter-clockwise from the top: through the left and the
  // bottom to the right.
  note.items.push_back({DrawRole::Symbol, DrawArc{{10, 10}, 4, 90, 270, 1, {}}});
  drawing.groups = {note};
  // An angle of 90 lies above the centre, so the arc starts at (10, 6) and ends at 90 + 270 = 360,
  // at (14, 10). A sweep over 180 sets the large-arc flag to 1, and this positive sweep gives
  // sweep flag 0 where the earlier negative one gave 1.
  EXPECT_NE(SchematicSvg(drawing, "").find("d=\"M 10 6 A 4 4 0 1 0 14 10\""), std::string::npos);
}

// Trailing zeros are dropped, negative zero is written "0", and 1e21 is written in full rather
// than with an exponent.
TEST(SchematicSvg, NumbersHaveTwoDecimalsAtMostHalvesAwayFromZero) {
  struct Case {
    double value;
    std::string written;
  };
  const std::vector<Case> cases = {
      {0, "0"},
      {-0.0, "0"},
      {10, "10"},
      {100, "100"},
      {10.1, "10.1"},
      {2.5, "2.5"},
      {1234.5678, "1234.57"},
      // Exactly halfway, as eighths are.
      {0.125, "0.13"},
      {0.625, "0.63"},
      {-0.125, "-0.13"},
      // Just below halfway in binary.
      {2.675, "2.67"},
      // A negative number that rounds to zero.
      {-0.004, "0"},
      {1e21, "1000000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(SvgNumber(c.value), c.written) << c.value;
}

// Quotes are escaped but apostrophes are not. Tab, line feed and carriage return survive in text
// but become character references in attributes. Other control bytes below space are dropped while
// DEL is kept.
TEST(XmlEscaped, KeepsWhatXmlCarriesAndReplacesWhatIsNotUtf8) {
  struct Case {
    std::string text;
    bool inAttribute;
    std::string escaped;
  };
  // This is U+FFFD, the replacement character, in UTF-8.
  const std::string replacement = "\xEF\xBF\xBD";
  const std::vector<Case> cases = {
      {"a<b>&\"c'", false, "a&lt;b&gt;&amp;&quot;c'"},
      {"a<b>&\"c'", true, "a&lt;b&gt;&amp;&quot;c'"},
      {"x\ty\nz\r", false, "x\ty\nz\r"},
      {"x\ty\nz\r", true, "x&#9;y&#10;z&#13;"},
      {"a\x01"
       "b\x0B\x1F\x7F",
       false, "ab\x7F"},
      {"\xC3\xAB\xE2\x82\xAC\xF0\x9F\x98\x80", false, "\xC3\xAB\xE2\x82\xAC\xF0\x9F\x98\x80"},
      // U+FFFE and U+FFFF.
      {"a\xEF\xBF\xBE\xEF\xBF\xBF"
       "b",
       false, "ab"},
      {"\xFF", false, replacement},
      // "/" in two bytes, a surrogate, a code point past U+10FFFF, a
      // sequence cut short: one replacement for each byte.
      {"\xC0\xAF", false, replacement + replacement},
      {"\xED\xA0\x80", false, replacement + replacement + replacement},
      {"\xF4\x90\x80\x80", false, replacement + replacement + replacement + replacement},
      {"\xE2\x82"
       "e",
       false, replacement + replacement + "e"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlEscaped(c.text, c.inAttribute), c.escaped) << c.text;
  }
}

// SchematicSvg drops the byte order mark at the start of the description but keeps the one after
// "a".
TEST(SchematicSvg, ATextLosesAByteOrderMarkAtItsStartOnly) {
  const std::string svg = SchematicSvg({},
                                       "\xEF\xBB\xBF"
                                       "a\xEF\xBB\xBF");
  EXPECT_NE(svg.find("<desc>a\xEF\xBB\xBF</desc>"), std::string::npos);
}

}  // namespace
}  // namespace volterna
