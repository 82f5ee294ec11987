#include "widgets/text_marks.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <utility>

namespace volterna {

TextMarks::TextMarks(QPlainTextEdit& field)
    : QObject(&field), field_(field), viewport_(field.viewport()) {
  viewport_->installEventFilter(this);
}

void TextMarks::SetMarks(QList<TextMark> marks, const QString& description) {
  marks_ = std::move(marks);
  QList<QTextEdit::ExtraSelection> selections;
  const int last = field_.document()->characterCount() - 1;
  for (const TextMark& mark : std::as_const(marks_)) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(field_.document());
    selection.cursor.setPosition(qBound(0, mark.begin, last));
    selection.cursor.setPosition(qBound(0, mark.end, last), QTextCursor::KeepAnchor);
    selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    selection.format.setUnderlineColor(mark.colour);
    selections.append(selection);
  }
  field_.setExtraSelections(selections);
  if (field_.accessibleDescription() != description) field_.setAccessibleDescription(description);
}

int TextMarks::CharacterAt(QPoint point) const {
  const int characters = field_.document()->characterCount() - 1;
  const int nearest = field_.cursorForPosition(point).position();
  // The pointer lies over the character before the nearest position or
  // over the one after it, when it lies over one at all.
  for (const int c : {nearest - 1, nearest}) {
    if (c < 0 || c >= characters) continue;
    QTextCursor cursor(field_.document());
    cursor.setPosition(c);
    const QRect left = field_.cursorRect(cursor);
    cursor.setPosition(c + 1);
    const QRect right = field_.cursorRect(cursor);
    const bool sameRow = left.top() == right.top();
    if (sameRow && left.x() <= point.x() && point.x() < right.x() && left.top() <= point.y() &&
        point.y() <= left.bottom()) {
      return c;
    }
  }
  return -1;
}

bool TextMarks::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is known by its address: while the field is destroyed its
  // viewport still has events, and the field can no longer be asked.
  if (watched != viewport_ || event->type() != QEvent::ToolTip) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const int character = CharacterAt(help->pos());
  QStringList sentences;
  for (const TextMark& mark : std::as_const(marks_)) {
    if (mark.begin <= character && character < mark.end) sentences << mark.sentence;
  }
  if (sentences.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), sentences.join(QLatin1Char('\n')), viewport_);
  }
  return true;
}

}  // namespace volterna
