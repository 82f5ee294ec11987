/*
 * Copies UTF-8 text byte by byte, replacing each C0 control except tab, DEL, and each two-byte C1
 * control with a \xHH escape of its code. All other bytes pass through unchanged, so ordinary
 * multibyte characters stay intact.
 */
#include "circuit/control_characters.h"

namespace volterna {
namespace {

// In UTF-8, U+0080 to U+009F are the two bytes C2 80 to C2 9F.
constexpr unsigned char kC1Lead = 0xC2;

bool IsC0Control(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }
bool IsC1Trail(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }

void AppendShown(std::string& text, unsigned char code) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  text += "\\x";
  text += kDigits[code >> 4];
  text += kDigits[code & 0x0F];
}

}  // namespace

std::string WithControlCharactersShown(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (IsC0Control(byte)) {
      AppendShown(shown, byte);
    } else if (byte == kC1Lead && i + 1 < utf8.size() &&
               IsC1Trail(static_cast<unsigned char>(utf8[i + 1]))) {
      // The escape shows the trail byte, which equals the code point: C2 85 becomes \x85. The ++i
      // keeps that byte from being copied again.
      AppendShown(shown, static_cast<unsigned char>(utf8[++i]));
    } else {
      shown += utf8[i];
    }
  }
  return shown;
}

}  // namespace volterna
