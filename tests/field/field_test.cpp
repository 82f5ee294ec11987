// The input field's rules, shared by the window and the page: the text a
// load gives, the start-up text, the findings placed on the field.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "field/field_design_text.h"
#include "field/field_findings.h"
#include "field/loaded_field_text.h"
#include "field/utf16_text.h"

namespace volterna {
namespace {

// Unicode tables for texts of characters that stand alone and are composed
// already: every test text below keeps to them.
class ComposedTextTables : public UnicodeTables {
 public:
  std::vector<int> ClusterEnds(std::u16string_view text) const override {
    std::vector<int> ends;
    for (std::size_t i = 1; i <= text.size(); ++i) ends.push_back(static_cast<int>(i));
    return ends;
  }
  std::u16string Composed(std::u16string_view text) const override { return std::u16string(text); }
};

TEST(LoadedFieldText, EveryLineEndsInTheFieldsLineBreak) {
  struct Case {
    std::string_view file;
    std::string_view field;
  };
  for (const Case& c : std::vector<Case>{{"", "\n"},
                                         {"a", "a\n"},
                                         {"a\r\nb\r\n", "a\nb\n"},
                                         {"a\rb\nc", "a\nb\nc\n"},
                                         {"a\r\n\r\nb", "a\n\nb\n"},
                                         {"\r\n", "\n"},
                                         {"ë\n\r", "ë\n\n"}}) {
    EXPECT_EQ(LoadedFieldText(c.file, "\n"), c.field) << c.file;
  }
  EXPECT_EQ(LoadedFieldText("a\nb", "\r\n"), "a\r\nb\r\n");
}

TEST(Utf16Text, CharactersOfEveryLengthCrossBothWays) {
  // One, two, three and four bytes of UTF-8; the last a surrogate pair.
  const std::string utf8 = "a\xC3\xAB\xE2\x82\xAC\xF0\x9F\x98\x80";
  const std::u16string utf16 = {u'a', 0x00EB, 0x20AC, 0xD83D, 0xDE00};
  EXPECT_EQ(Utf16Of(utf8), utf16);
  EXPECT_EQ(Utf8Of(utf16), utf8);
  // A lone surrogate, as a field may hold one, is U+FFFD.
  EXPECT_EQ(Utf8Of(std::u16string{u'x', 0xD83D, u'y'}), "x\xEF\xBF\xBDy");
  EXPECT_EQ(Utf8Of(std::u16string{0xDE00}), "\xEF\xBF\xBD");
}

TEST(FieldDesignText, StartsTheFieldWithItsSkeletonOfACircuitFile) {
  const std::string skeleton =
      "numëri i nyjeve:\n?\nnumëri i degëve:\n?\n"
      "Informacioni për degët (referoju figurës):\n"
      "NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   \n"
      "?, ?, ?, ?, ?\n?, ?, ?, ?, ?\n?, ?, ?, ?, ?\n";
  EXPECT_EQ(FieldStartText(), skeleton);
  const std::string_view design = FieldDesignText();
  EXPECT_TRUE(design.starts_with("1. Caktoni nyjet e qarkut"));
  EXPECT_NE(design.find("rrjeshtat:\n\n" + skeleton + "...................  klikoni"),
            std::string_view::npos);
  EXPECT_TRUE(design.ends_with("(2)  \"Llogarit qarkun\"\n"));
}

const std::string kHead =
    "numëri i nyjeve:\n2\nnumëri i degëve:\n1\n"
    "Informacioni për degët (referoju figurës):\nNyjaA, NyjaB, R+jX, Er+jEi, Jr+jJi\n";

TEST(FindingsInField, NoneWhileTheStudentHasNotWritten) {
  for (const std::string& text : {std::string(), FieldStartText()}) {
    const FieldFindings findings = FindingsInField(Utf16Of(text), ComposedTextTables());
    EXPECT_TRUE(findings.marks.empty());
    EXPECT_TRUE(findings.description.empty());
  }
}

TEST(FindingsInField, AWarningIsMarkedOnItsFieldAndToldWithItsLine) {
  // "J" is no imaginary unit: a warning on line 7's field "10 + J5".
  const std::u16string field = Utf16Of(kHead + "1, 2, 10 + J5, 0, 0\n");
  const FieldFindings findings = FindingsInField(field, ComposedTextTables());
  ASSERT_FALSE(findings.description.empty());
  EXPECT_TRUE(findings.description[0].starts_with("Rreshti 7, kujdes: "))
      << findings.description[0];
  ASSERT_FALSE(findings.marks.empty());
  const FieldMark& mark = findings.marks[0];
  EXPECT_FALSE(mark.error);
  EXPECT_EQ("Rreshti 7, kujdes: " + mark.sentence, findings.description[0]);
  // The field's characters of "J5", wherever the mark's edges stand.
  const int j = static_cast<int>(field.find(u"J5"));
  EXPECT_LE(mark.from, j);
  EXPECT_GE(mark.to, j + 2);
  EXPECT_GE(mark.from, static_cast<int>(field.find(u"1, 2, 10")));
}

TEST(FindingsInField, AFindingOnAMissingLineIsMarkedOnTheLastCharacterBeforeIt) {
  // The branch line is missing: the text ends early after line 6, and the
  // error is marked on the last character before the line breaks, the "i"
  // that ends "Jr+jJi".
  const std::u16string field = Utf16Of(kHead + "\n\n");
  const FieldFindings findings = FindingsInField(field, ComposedTextTables());
  ASSERT_FALSE(findings.marks.empty());
  const int last = static_cast<int>(field.find(u"Jr+jJi")) + 5;
  EXPECT_EQ(findings.marks[0].from, last);
  EXPECT_EQ(findings.marks[0].to, last + 1);
  EXPECT_TRUE(findings.marks[0].error);
}

}  // namespace
}  // namespace volterna
