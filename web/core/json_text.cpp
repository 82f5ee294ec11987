#include "web_core/json_text.h"

#include <cmath>
#include <cstdio>

namespace volterna {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // 17 significant digits always read back as the same double.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  std::string json(text);
  // The C locale's decimal point may be a comma; JSON's is a point.
  for (char& c : json) {
    if (c == ',') c = '.';
  }
  return json;
}

}  // namespace volterna
