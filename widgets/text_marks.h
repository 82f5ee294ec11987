#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace volterna {

// A stretch of a field's characters [begin, end), as document positions,
// marked in a colour with a sentence that says why.
struct TextMark {
  int begin = 0;
  int end = 0;
  QColor colour;
  QString sentence;
};

// Marks in a plain-text field: each a wavy underline in its colour over its
// characters, drawn as the field's extra selections, so that the text, its
// undo history and the cursor stay as they are. Resting the pointer on a
// mark shows its sentence as a tool tip (several marks there: one line
// each); the field's accessible description is the text given with the
// marks. Lives as long as the field.
class TextMarks : public QObject {
  Q_OBJECT

 public:
  explicit TextMarks(QPlainTextEdit& field);

  // Replaces every mark; `description` tells them all to a screen reader.
  void SetMarks(QList<TextMark> marks, const QString& description);
  const QList<TextMark>& Marks() const { return marks_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The character drawn under `point` (viewport coordinates), or -1.
  int CharacterAt(QPoint point) const;

  QPlainTextEdit& field_;
  QWidget* viewport_;
  QList<TextMark> marks_;
};

}  // namespace volterna
