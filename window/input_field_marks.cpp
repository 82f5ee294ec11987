#include "window/input_field_marks.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "check/circuit_check.h"
#include "circuit/control_characters.h"
#include "files/saved_field_text.h"
#include "widgets/text_marks.h"
#include "window/input_field.h"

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

// The field's characters of each stretch a finding tells: one for a
// finding over several lines, from its columns' begin in its first line to
// their end in its last; and one for each further place.
QList<std::pair<int, int>> FieldRanges(const SavedFieldText& saved, const Finding& finding) {
  std::pair<int, int> range = saved.FieldRange(finding.line, finding.columns);
  if (finding.lastLine > 0) {
    range.second = saved.FieldRange(finding.lastLine, {0, finding.columns.end}).second;
  }
  QList<std::pair<int, int>> ranges = {range};
  for (const LineSpan& place : finding.alsoAt) {
    ranges.append(saved.FieldRange(place.line, place.columns));
  }
  return ranges;
}

// Whether the field's lines are `text` with its CR LF as line breaks; the
// lengths tell most texts apart without building the CR LF text on a key.
bool HoldsCrLfText(const QString& lines, const QString& text) {
  if (lines.size() + lines.count(kLineBreak) != text.size()) return false;
  return QString(lines).replace(kLineBreak, QStringLiteral("\r\n")) == text;
}

}  // namespace

InputFieldMarks::InputFieldMarks(QWidget& window, const InputField& field)
    : QObject(&window), field_(field), marks_(new TextMarks(field.Field())) {
  connect(&field.Field(), &QPlainTextEdit::textChanged, this,
          &InputFieldMarks::MarkInputFieldFindings);
}

void InputFieldMarks::MarkInputFieldFindings() {
  const QString lines = field_.Lines();
  const QString& start_text = field_.StartText();
  // Before activation the field holds its design text; then, until the
  // student writes, the start-up template.
  if (start_text.isEmpty() || lines.isEmpty() || HoldsCrLfText(lines, start_text)) {
    marks_->SetMarks({}, {});
    return;
  }
  const SavedFieldText saved(lines);
  QList<TextMark> marks;
  QStringList description;
  for (const Finding& finding : CheckCircuitText(saved.Text())) {
    const QColor colour =
        finding.severity == FindingSeverity::Error ? kErrorColour : kWarningColour;
    const QString sentence = QString::fromStdString(WithControlCharactersShown(finding.sentence));
    for (const std::pair<int, int>& range : FieldRanges(saved, finding)) {
      const auto [begin, end] = VisibleRange(lines, range);
      if (begin < end) marks.append({begin, end, colour, sentence});
    }
    description << QStringLiteral("Rreshti %1, %2: %3")
                       .arg(finding.line)
                       .arg(QString::fromLatin1(SeverityWord(finding.severity)), sentence);
  }
  marks_->SetMarks(std::move(marks), description.join(kLineBreak));
}

}  // namespace volterna
