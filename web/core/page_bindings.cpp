// The core as the page calls it from JavaScript. Texts cross as UTF-8
// strings; file bytes as Uint8Array.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "disk/windows1252.h"
#include "web_core/page_calculation.h"

namespace volterna {
namespace {

std::string Calculate(const std::string& circuitName, const std::string& savedText,
                      const std::string& fieldText, const std::string& decimalSeparator) {
  return CalculateForPage({circuitName, savedText, fieldText, decimalSeparator});
}

// A JavaScript typed array of bytes arrives in a std::string as they are.
std::string DecodeWindows1252(const std::string& bytes) { return FromWindows1252(bytes); }

emscripten::val EncodeWindows1252(const std::string& text) {
  const std::string bytes = ToWindows1252(text);
  const emscripten::val view = emscripten::val(emscripten::typed_memory_view(
      bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
  // A copy: the view's memory is this function's.
  return emscripten::val::global("Uint8Array").new_(view);
}

}  // namespace

EMSCRIPTEN_BINDINGS(volterna_core) {
  emscripten::function("calculate", &Calculate);
  emscripten::function("check", &CheckForPage);
  emscripten::function("drawing", &DrawingForPage);
  emscripten::function("decodeWindows1252", &DecodeWindows1252);
  emscripten::function("encodeWindows1252", &EncodeWindows1252);
}

}  // namespace volterna
