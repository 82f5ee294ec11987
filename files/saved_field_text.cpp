#include "files/saved_field_text.h"

#include <QHash>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "files/windows1252_codec.h"

namespace volterna {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The field's lines as the file holds them, without the closing line end.
QString FileLines(QString fieldLines) {
  return WithPlainMinusSigns(fieldLines.replace(QLatin1Char('\n'), kCrLf));
}

// Below U+0300 no combining mark or surrogate pair joins characters: each is
// saved on its own.
bool SavedCharacterByCharacter(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
}

// Whether the save writes the character as it is and reads it back so: a
// letter that Windows-1252 holds where Latin-1 does.
bool SavedAsItIs(char16_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

// How the save writes a piece of the field, read back as the calculation
// reads it. Letters saved as they are, and line breaks, are known; anything
// else is converted once per text.
class SavedPieces {
 public:
  QString Of(QStringView piece) {
    if (piece.size() == 1) {
      const char16_t c = piece[0].unicode();
      if (c == u'\n') return kCrLf;
      if (SavedAsItIs(c)) return piece.toString();
    }
    const QString key = piece.toString();
    auto known = converted_.constFind(key);
    if (known == converted_.constEnd()) {
      known = converted_.insert(key, FromWindows1252(ToWindows1252(FileLines(key))));
    }
    return *known;
  }

 private:
  QHash<QString, QString> converted_;
};

}  // namespace

QString CircuitFileText(const QString& fieldLines) { return FileLines(fieldLines) + kCrLf; }

SavedFieldText::SavedFieldText(const QString& fieldLines)
    : field_size_(static_cast<int>(fieldLines.size())) {
  const QString saved = SaveAndMap(fieldLines);
  text_ = saved.toStdString();
  NoteLineStarts(saved);
}

// Lines end as the calculation's reader ends them: at CR LF, CR or LF. The
// saved text holds only characters of the code page, none beyond U+FFFF, so
// a position in it counts characters.
void SavedFieldText::NoteLineStarts(const QString& saved) {
  const QChar* const characters = saved.constData();
  const int size = static_cast<int>(saved.size());
  int start = 0;
  for (int i = 0; i < size; ++i) {
    const char16_t c = characters[i].unicode();
    if (c != u'\r' && c != u'\n') continue;
    line_starts_.push_back(start);
    if (c == u'\r' && i + 1 < size && characters[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) line_starts_.push_back(start);
}

QString SavedFieldText::SaveAndMap(const QString& fieldLines) {
  // Saved piece by piece: a character, or a letter with its combining marks,
  // which the save writes as one letter where the code page has it.
  SavedPieces pieces;
  QString saved;
  // A line break grows to two characters.
  saved.reserve(field_size_ + static_cast<int>(fieldLines.count(QLatin1Char('\n'))) + 2);
  sources_.reserve(static_cast<std::size_t>(saved.capacity()));
  const auto add = [&](int begin, int end) {
    const QString piece = pieces.Of(QStringView(fieldLines).mid(begin, end - begin));
    saved += piece;
    sources_.insert(sources_.end(), static_cast<std::size_t>(piece.size()), {begin, end});
  };
  if (SavedCharacterByCharacter(fieldLines)) {
    // Most characters are saved as they are: appended in runs, no piece of
    // text for each.
    const QChar* const characters = fieldLines.constData();
    for (int p = 0; p < field_size_;) {
      if (!SavedAsItIs(characters[p].unicode())) {
        add(p, p + 1);
        ++p;
        continue;
      }
      const int run = p;
      for (; p < field_size_ && SavedAsItIs(characters[p].unicode()); ++p) {
        sources_.emplace_back(p, p + 1);
      }
      saved.append(characters + run, p - run);
    }
  } else {
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, fieldLines);
    int begin = 0;
    for (int end = static_cast<int>(clusters.toNextBoundary()); end > begin;
         end = static_cast<int>(clusters.toNextBoundary())) {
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
