// The text a calculation reads from the file that saving the input field
// writes, and where each of its characters stands in the field.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "files/saved_field_text.h"
#include "files/windows1252_codec.h"
#include "files/windows1252_file_store.h"
#include "files/windows1252_files.h"

namespace volterna {
namespace {

// Field texts that a save changes: a minus sign and a dash, a letter the
// code page has, one it has not, a letter with a combining mark, a character
// beyond the 16-bit range, tabs and empty lines.
const char16_t* const kFields[] = {
    u"numëri i nyjeve:\n2\n\n1, 2, 5 \u2212 j2, \u20133, 0",
    u"1, 2, 5 \u0100, 0, 0\n",
    u"e\u0308x\n\tq",
    u"ab\U0001F600x\nyz",
    u"",
    u"\n\n",
};

TEST(SavedFieldText, IsWhatTheCalculationReadsFromTheSavedFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = QDir(folder.path()).filePath(QStringLiteral("qarku.txt"));
  Windows1252FileStore store;
  for (const char16_t* field : kFields) {
    const QString lines = QString::fromUtf16(field);
    ASSERT_TRUE(WriteWindows1252Text(path, CircuitFileText(lines)));
    EXPECT_EQ(SavedTextOfField(lines).Text(), store.ReadText(path.toStdString()).value())
        << lines.toStdString();
  }
}

TEST(SavedFieldText, IsTheSaveReadBackForRandomMixturesOfCharacters) {
  // Pieces that the save treats each its own way: ASCII, letters of the code
  // page, controls, dashes, letters it lacks, combining marks (after a letter
  // or alone), a character of two 16-bit units, Hangul syllables typed as
  // jamo, line breaks.
  const QStringList pieces = {
      "1, 2, 5 + j3", "ë",      "Ç", "€",       "\t",     QString(QChar(0)), QString(QChar(0x81)),
      "\u2212",       "\u2013", "Ā", "e\u0308", "\u0308", "a\u0301\u0327",   "\U0001F600",
      "\u1100\u1161", "\n",     " ", "0"};
  std::mt19937 random(7);
  for (int i = 0; i < 300; ++i) {
    QString field;
    for (int n = std::uniform_int_distribution<int>(0, 30)(random); n > 0; --n) {
      field += pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)];
    }
    // What a save writes, read back as a calculation reads it.
    const QString readBack = FromWindows1252(ToWindows1252(CircuitFileText(field)));
    ASSERT_EQ(SavedTextOfField(field).Text(), readBack.toStdString()) << field.toStdString();
  }
}

// The column of `c` in line `line` of the saved text (UTF-8, one byte each
// for these characters before it).
int ColumnOf(const SavedFieldText& saved, int line, char c) {
  std::size_t start = 0;
  for (int l = 1; l < line; ++l) start = saved.Text().find("\r\n", start) + 2;
  const std::string& text = saved.Text();
  int column = 0;
  for (std::size_t i = start; text[i] != c; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

TEST(SavedFieldText, CharactersLeadBackToWhereTheyStandInTheField) {
  // "ab", a character of two 16-bit units (2 and 3), "x" at 4, the line
  // break at 5, "yz" at 6 and 7: 8 in all. Saved, the pair is one "?".
  const SavedFieldText astral = SavedTextOfField(QString::fromUtf16(u"ab\U0001F600x\nyz"));
  EXPECT_EQ(astral.FieldRange(1, {3, 4}), std::make_pair(4, 5));
  EXPECT_EQ(astral.FieldRange(1, {2, 3}), std::make_pair(2, 4));
  EXPECT_EQ(astral.FieldRange(2, {1, 2}), std::make_pair(7, 8));
  // An empty stretch stays empty where it stands; a line the text does
  // not have is at the field's end.
  EXPECT_EQ(astral.FieldRange(2, {0, 0}), std::make_pair(6, 6));
  EXPECT_EQ(astral.FieldRange(3, {0, 0}), std::make_pair(8, 8));

  // "e" with a combining mark (0 and 1), then "x" at 2, whichever way the
  // save writes the pair.
  const SavedFieldText combined = SavedTextOfField(QString::fromUtf16(u"e\u0308x"));
  const int x = ColumnOf(combined, 1, 'x');
  EXPECT_EQ(combined.FieldRange(1, {x, x + 1}), std::make_pair(2, 3));
  EXPECT_EQ(combined.FieldRange(1, {0, x}), std::make_pair(0, 2));

  // Line breaks and a dash saved as "-" keep their places.
  const SavedFieldText dashes = SavedTextOfField(QString::fromUtf16(u"\n\u2212j2"));
  EXPECT_EQ(dashes.FieldRange(2, {0, 3}), std::make_pair(1, 4));
}

}  // namespace
}  // namespace volterna
