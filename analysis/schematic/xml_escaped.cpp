#include "schematic/xml_escaped.h"

namespace volterna {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0
// when it does not start with one: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!Continuation(byte(i))) return 0;
  }
  return length;
}

// Appends a character of one byte, as an entity where it must be one.
void AppendAscii(std::string& out, char c, bool inAttribute) {
  switch (c) {
    case '<':
      out += "&lt;";
      return;
    case '>':
      out += "&gt;";
      return;
    case '&':
      out += "&amp;";
      return;
    case '"':
      out += "&quot;";
      return;
    case '\t':
      out += inAttribute ? "&#9;" : "\t";
      return;
    case '\n':
      out += inAttribute ? "&#10;" : "\n";
      return;
    case '\r':
      out += inAttribute ? "&#13;" : "\r";
      return;
    default:
      // XML 1.0 carries no other control character.
      if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
}

}  // namespace

std::string XmlEscaped(std::string_view text, bool inAttribute) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    if (length == 0) {
      escaped += kReplacement;
      text.remove_prefix(1);
      continue;
    }
    const std::string_view sequence = text.substr(0, length);
    text.remove_prefix(length);
    if (length == 1) {
      AppendAscii(escaped, sequence[0], inAttribute);
    } else if (sequence != "\xEF\xBF\xBE" && sequence != "\xEF\xBF\xBF") {
      // Not U+FFFE nor U+FFFF, which XML 1.0 cannot carry.
      escaped += sequence;
    }
  }
  return escaped;
}

}  // namespace volterna
