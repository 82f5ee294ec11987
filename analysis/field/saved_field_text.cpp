#include "field/saved_field_text.h"

#include <algorithm>
#include <map>

#include "disk/windows1252.h"
#include "field/utf16_text.h"

namespace volterna {
namespace {

constexpr std::u16string_view kCrLf = u"\r\n";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// The field's lines as the file holds them, without the closing line end.
std::u16string FileLines(std::u16string_view fieldLines) {
  std::u16string lines;
  lines.reserve(fieldLines.size());
  for (const char16_t c : fieldLines) {
    if (c == u'\n') {
      lines += kCrLf;
    } else {
      lines += IsMinusOrDash(c) ? u'-' : c;
    }
  }
  return lines;
}

// The code page's bytes read back: every character of the code page lies
// below U+FFFF, one UTF-16 unit a byte.
std::u16string ReadBack(const std::string& bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    text += static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(byte)));
  }
  return text;
}

// The code page's bytes for a composed text: a surrogate pair is one
// character, a lone surrogate one of its own.
std::string Windows1252Bytes(std::u16string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendWindows1252(bytes, code);
  }
  return bytes;
}

// Below U+0300 no combining mark or surrogate pair joins characters: each is
// saved on its own.
bool SavedCharacterByCharacter(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x300; });
}

// Whether the save writes the character as it is and reads it back so: a
// letter that Windows-1252 holds where Latin-1 does.
bool SavedAsItIs(char16_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

// How the save writes a piece of the field, read back as the calculation
// reads it. Letters saved as they are, and line breaks, are known; anything
// else is converted once per text.
class SavedPieces {
 public:
  explicit SavedPieces(const UnicodeTables& unicode) : unicode_(unicode) {}

  std::u16string Of(std::u16string_view piece) {
    if (piece.size() == 1) {
      if (piece[0] == u'\n') return std::u16string(kCrLf);
      if (SavedAsItIs(piece[0])) return std::u16string(piece);
    }
    auto known = converted_.find(piece);
    if (known == converted_.end()) {
      const std::string bytes = Windows1252Bytes(unicode_.Composed(FileLines(piece)));
      known = converted_.emplace(piece, ReadBack(bytes)).first;
    }
    return known->second;
  }

 private:
  const UnicodeTables& unicode_;
  std::map<std::u16string, std::u16string, std::less<>> converted_;
};

}  // namespace

bool IsMinusOrDash(char16_t c) {
  return c == u'\u2212' || (c >= u'\u2010' && c <= u'\u2015') || c == u'\uFE63' || c == u'\uFF0D';
}

std::u16string CircuitFileText(std::u16string_view fieldLines) {
  return FileLines(fieldLines) + std::u16string(kCrLf);
}

SavedFieldText::SavedFieldText(std::u16string_view fieldLines, const UnicodeTables& unicode)
    : field_size_(static_cast<int>(fieldLines.size())) {
  const std::u16string saved = SaveAndMap(fieldLines, unicode);
  text_ = Utf8Of(saved);
  NoteLineStarts(saved);
}

// Lines end as the calculation's reader ends them: at CR LF, CR or LF. The
// saved text holds only characters of the code page, none beyond U+FFFF, so
// a position in it counts characters.
void SavedFieldText::NoteLineStarts(std::u16string_view saved) {
  const int size = static_cast<int>(saved.size());
  int start = 0;
  for (int i = 0; i < size; ++i) {
    const char16_t c = saved[static_cast<std::size_t>(i)];
    if (c != u'\r' && c != u'\n') continue;
    line_starts_.push_back(start);
    if (c == u'\r' && i + 1 < size && saved[static_cast<std::size_t>(i) + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) line_starts_.push_back(start);
}

std::u16string SavedFieldText::SaveAndMap(std::u16string_view fieldLines,
                                          const UnicodeTables& unicode) {
  // Saved piece by piece: a character, or a letter with its combining marks,
  // which the save writes as one letter where the code page has it.
  SavedPieces pieces(unicode);
  std::u16string saved;
  // A line break grows to two characters.
  saved.reserve(fieldLines.size() +
                static_cast<std::size_t>(std::count(fieldLines.begin(), fieldLines.end(), u'\n')) +
                2);
  sources_.reserve(saved.capacity());
  const auto add = [&](int begin, int end) {
    const std::u16string piece = pieces.Of(
        fieldLines.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
    saved += piece;
    sources_.insert(sources_.end(), piece.size(), {begin, end});
  };
  if (SavedCharacterByCharacter(fieldLines)) {
    for (int p = 0; p < field_size_; ++p) {
      const char16_t c = fieldLines[static_cast<std::size_t>(p)];
      if (!SavedAsItIs(c)) {
        add(p, p + 1);
        continue;
      }
      saved += c;
      sources_.emplace_back(p, p + 1);
    }
  } else {
    int begin = 0;
    for (const int end : unicode.ClusterEnds(fieldLines)) {
      if (end <= begin) continue;
      add(begin, end);
      begin = end;
    }
  }
  // The line end written after the field's text.
  saved += kCrLf;
  sources_.insert(sources_.end(), 2, {field_size_, field_size_});
  return saved;
}

std::pair<int, int> SavedFieldText::FieldRange(int line, ColumnSpan columns) const {
  if (line < 1 || line > static_cast<int>(line_starts_.size())) return {field_size_, field_size_};
  const int start = line_starts_[static_cast<std::size_t>(line) - 1];
  const int last = static_cast<int>(sources_.size());
  const int begin = std::min(start + columns.begin, last);
  const int end = std::min(start + columns.end, last);
  const int from = begin < last ? sources_[static_cast<std::size_t>(begin)].first : field_size_;
  if (end <= begin) return {from, from};
  return {from, sources_[static_cast<std::size_t>(end) - 1].second};
}

}  // namespace volterna
