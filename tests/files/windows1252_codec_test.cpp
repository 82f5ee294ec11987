#include "files/windows1252_codec.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace volterna {
namespace {

struct EncodingCase {
  const char* name;
  QString text;
  QByteArray bytes;
};

class EncodingTable : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTable, EncodesEachCharacterToItsByteOrQuestionMark) {
  EXPECT_EQ(ToWindows1252(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, EncodingTable,
    ::testing::Values(
        EncodingCase{"Ascii", QStringLiteral("NyjaA , NyjaB"), QByteArray("NyjaA , NyjaB")},
        EncodingCase{"AlbanianLetters", QStringLiteral(u"numëri çelës Ë Ç"),
                     QByteArray("num\xEBri \xE7"
                                "el\xEBs \xCB \xC7")},
        // The bytes 0x80 to 0x9F hold typographic characters, not controls.
        EncodingCase{"EuroAndQuotes", QStringLiteral(u"€ „“” – —"),
                     QByteArray("\x80 \x84\x93\x94 \x96 \x97")},
        EncodingCase{"OutsideCodePage", QStringLiteral(u"aőb→c"), QByteArray("a?b?c")},
        // A base letter and a combining mark compose first: e + U+0308 is ë,
        // C + U+0327 is Ç; a mark after a digit composes with nothing.
        EncodingCase{"CombiningMarks", QStringLiteral(u"e\u0308 C\u0327 1\u0308"),
                     QByteArray("\xEB \xC7 1?")},
        // A character beyond the 16-bit range is one "?", not two.
        EncodingCase{"SurrogatePair", QStringLiteral(u"x\U0001F600y"), QByteArray("x?y")},
        EncodingCase{"LoneSurrogates",
                     QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00),
                     QByteArray("a?b?")},
        // A NUL of the text stays a NUL and is not taken for a failure.
        EncodingCase{"NulBesideUnencodable", QString(QChar(0)) + QStringLiteral(u"ő"),
                     QByteArray("\0?", 2)},
        // U+FEFF, a byte order mark pasted with a text, is written as nothing.
        EncodingCase{"ByteOrderMark", QStringLiteral(u"\uFEFF2 a\uFEFF\u0151"), QByteArray("2 a?")},
        EncodingCase{"Empty", QString(), QByteArray()}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) {
      return std::string(info.param.name);
    });

TEST(Windows1252Saving, MinusSignsAndDashesBecomeHyphenMinus) {
  EXPECT_EQ(WithPlainMinusSigns(QStringLiteral(u"\u2212j2, \u2010\u2011\u2012\u2013\u2014\u2015"
                                               u"\uFE63\uFF0D")),
            QStringLiteral("-j2, --------"));
  // Neighbours of those characters, and the soft hyphen, are left alone.
  EXPECT_EQ(WithPlainMinusSigns(QStringLiteral(u"\u2016\u200F\u2213\uFE62\uFF0B\u00AD")),
            QStringLiteral(u"\u2016\u200F\u2213\uFE62\uFF0B\u00AD"));
}

TEST(Windows1252Saving, UnencodableCharactersAreNamedOnceInOrder) {
  EXPECT_EQ(UnencodableCharacters(QStringLiteral(u"a\u2192b\u0151\u2192 \U0001F600\u0151")),
            QStringLiteral(u"\u2192\u0151\U0001F600"));
  // En and em dashes, the euro sign and Albanian letters are in the code page.
  EXPECT_EQ(UnencodableCharacters(QStringLiteral(u"\u2013\u2014\u20AC \u00EB\u00E7")), QString());
  // Composed first: the mark of e + U+0308 is part of ë; after a digit it is not.
  EXPECT_EQ(UnencodableCharacters(QStringLiteral(u"e\u0308")), QString());
  EXPECT_EQ(UnencodableCharacters(QStringLiteral(u"1\u0308")), QStringLiteral(u"\u0308"));
  // A byte order mark is written as nothing, with no question.
  EXPECT_EQ(UnencodableCharacters(QStringLiteral(u"\uFEFF2")), QString());
}

TEST(Windows1252Decoding, DecodesAlbanianLettersAndTypographicBytes) {
  EXPECT_EQ(FromWindows1252("num\xEBri \xE7\x80\x85"), QStringLiteral(u"numëri ç€…"));
}

// No byte of a file may be lost or changed between loading and saving it.
TEST(Windows1252Decoding, EveryByteSurvivesDecodingAndEncoding) {
  QByteArray all;
  for (int byte = 0; byte < 256; ++byte) all.append(static_cast<char>(byte));
  const QString text = FromWindows1252(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(ToWindows1252(text), all);
}

}  // namespace
}  // namespace volterna
