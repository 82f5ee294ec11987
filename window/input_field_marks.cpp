// The input field's marks: as the text changes, what a calculation would
// make of the file that saving it writes is marked on the characters
// concerned, errors in red and warnings in orange, each with its sentence.
// The text, its undo history and the cursor stay as they are.
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "circuit_check.h"
#include "form1.h"
#include "saved_field_text.h"
#include "text_marks.h"

namespace volterna {
namespace {

const QColor kErrorColour(255, 0, 0);
const QColor kWarningColour(255, 140, 0);
const QChar kLineBreak = QLatin1Char('\n');

// A finding on an empty or missing line has no character of its own: it is
// marked on the last character before it (the end of the line above), or
// else on the first one after it; a field of line breaks alone has none.
std::pair<int, int> VisibleRange(const QString& lines, std::pair<int, int> range) {
  if (range.first < range.second) return range;
  for (int c = std::min(range.first, static_cast<int>(lines.size())) - 1; c >= 0; --c) {
    if (lines[c] != kLineBreak) return {c, c + 1};
  }
  for (int c = range.first; c < lines.size(); ++c) {
    if (lines[c] != kLineBreak) return {c, c + 1};
  }
  return range;
}

// A sentence quotes the field's text, control characters and all. Each is
// told as \xHH instead: an accessibility bridge ends a text at a NUL, and
// the others would reach the screen reader and the tool tip raw.
QString WithControlCharactersEscaped(const QString& sentence) {
  QString escaped;
  escaped.reserve(sentence.size());
  for (const QChar c : sentence) {
    const char16_t code = c.unicode();
    const bool control = (code < 0x20 && code != u'\t') || (code >= 0x7F && code <= 0x9F);
    if (control) {
      escaped += QStringLiteral("\\x") +
                 QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

void Form1::MarkInputFieldFindings() {
  const QString lines = InputFieldLines();
  // Before activation the field holds its design text; then, until the
  // student writes, the start-up template.
  if (start_text_.isEmpty() || lines.isEmpty() || InputFieldTextCrLf() == start_text_) {
    input_field_marks_->SetMarks({}, {});
    return;
  }
  const SavedFieldText saved(lines);
  QList<TextMark> marks;
  QStringList description;
  for (const Finding& finding : CheckCircuitText(saved.Text())) {
    const bool error = finding.severity == FindingSeverity::Error;
    const QString sentence = WithControlCharactersEscaped(QString::fromStdString(finding.sentence));
    const auto [begin, end] = VisibleRange(lines, saved.FieldRange(finding.line, finding.columns));
    if (begin < end) marks.append({begin, end, error ? kErrorColour : kWarningColour, sentence});
    description << QStringLiteral("Rreshti %1, %2: %3")
                       .arg(finding.line)
                       .arg(QString::fromLatin1(SeverityWord(finding.severity)), sentence);
  }
  input_field_marks_->SetMarks(std::move(marks), description.join(kLineBreak));
}

}  // namespace volterna
