#include "disk/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace volterna {
namespace {

TEST(Windows1252, MapsTheCodePageBothWays) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"A z 0", "A z 0"},
      {"\x80", "€"},
      {"\x8A\x9A", "Šš"},
      {"\x96\x97", "–—"},
      {"\x9F", "Ÿ"},
      {"\xA0", "\u00A0"},
      {"\xC7\xEB\xFF", "Çëÿ"},
      // Unassigned in the code page: the control character of that number.
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(FromWindows1252(bytes), text) << bytes;
    EXPECT_EQ(ToWindows1252(text), bytes) << text;
  }
}

TEST(Windows1252, WritesAQuestionMarkForACharacterItLacks) {
  EXPECT_EQ(ToWindows1252("Ω = 5"), "? = 5");
  EXPECT_EQ(ToWindows1252("a😀b"), "a?b");  // four bytes, one character
  EXPECT_EQ(ToWindows1252("\xC3"), "?");   // a character cut short
  // The controls 0x80 to 0x9F other than the unassigned five are not held:
  // their bytes stand for typographic characters.
  EXPECT_EQ(ToWindows1252("\u0080\u0081\u0085"), "?\x81?");
  EXPECT_FALSE(HeldByWindows1252(0x0080));
  EXPECT_FALSE(HeldByWindows1252(0x2192));
  EXPECT_TRUE(HeldByWindows1252(0x20AC));
}

// A zero-width no-break space, or a byte order mark pasted with a text,
// writes as nothing: it is held, and no "?" takes its place.
TEST(Windows1252, WritesNothingForAByteOrderMark) {
  EXPECT_EQ(ToWindows1252("\uFEFF2\r\n1, 2\uFEFF"), "2\r\n1, 2");
  EXPECT_TRUE(HeldByWindows1252(0xFEFF));
}

TEST(Windows1252, EveryByteComesBackFromItsText) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  EXPECT_EQ(ToWindows1252(FromWindows1252(bytes)), bytes);
  for (int b = 0; b < 256; ++b) {
    const char32_t character = Windows1252Character(static_cast<unsigned char>(b));
    EXPECT_TRUE(HeldByWindows1252(character)) << b;
    std::string written;
    AppendWindows1252(written, character);
    EXPECT_EQ(written, std::string(1, static_cast<char>(b)));
  }
}

}  // namespace
}  // namespace volterna
