#include "saved_field_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <string_view>

#include "text_lines.h"
#include "windows1252_codec.h"

namespace volterna {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The field's lines as the file holds them, without the closing line end.
QString FileLines(QString fieldLines) {
  return WithPlainMinusSigns(fieldLines.replace(QLatin1Char('\n'), kCrLf));
}

// What the calculation reads from a file that holds `text`.
QString ReadBack(const QString& text) { return FromWindows1252(ToWindows1252(text)); }

// Below U+0300 every character is saved as one character, its own or "?",
// and a line break as two: no combining mark or surrogate pair is there to
// join characters.
bool SavedCharacterByCharacter(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
}

}  // namespace

QString CircuitFileText(const QString& fieldLines) { return FileLines(fieldLines) + kCrLf; }

SavedFieldText::SavedFieldText(const QString& fieldLines)
    : field_size_(static_cast<int>(fieldLines.size())) {
  const QString saved = ReadBack(CircuitFileText(fieldLines));
  text_ = saved.toStdString();
  MapCharacters(fieldLines, saved);
  int characters = 0;
  std::size_t counted = 0;
  for (const std::string_view line : SplitLines(text_)) {
    const auto start = static_cast<std::size_t>(line.data() - text_.data());
    characters += CharacterCount(std::string_view(text_).substr(counted, start - counted));
    counted = start;
    line_starts_.push_back(characters);
  }
}

void SavedFieldText::MapCharacters(const QString& fieldLines, const QString& saved) {
  if (SavedCharacterByCharacter(fieldLines)) {
    for (int p = 0; p < field_size_; ++p) {
      sources_.emplace_back(p, p + 1);
      if (fieldLines[p] == QLatin1Char('\n')) sources_.emplace_back(p, p + 1);
    }
  } else {
    // A letter and its combining marks are saved together, as one letter
    // where the code page has it.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, fieldLines);
    int start = 0;
    for (int end = static_cast<int>(clusters.toNextBoundary()); end > start;
         end = static_cast<int>(clusters.toNextBoundary())) {
      const qsizetype count = ReadBack(FileLines(fieldLines.mid(start, end - start))).size();
      sources_.insert(sources_.end(), static_cast<std::size_t>(count), {start, end});
      start = end;
    }
  }
  // The line end written after the field's text.
  sources_.insert(sources_.end(), 2, {field_size_, field_size_});
  if (sources_.size() == static_cast<std::size_t>(saved.size())) return;
  // A text saved otherwise than piece by piece: each character is taken to
  // stand where it stands in the field.
  sources_.clear();
  for (int i = 0; i < saved.size(); ++i) {
    const int p = std::min(i, field_size_);
    sources_.emplace_back(p, std::min(p + 1, field_size_));
  }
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
