#include "window/input_field.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace volterna {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLineFeed = QStringLiteral("\n");

}  // namespace

InputField::InputField(QWidget& window, QPlainTextEdit& field) : QObject(&window), field_(field) {}

QString InputField::Lines() const {
  // The document's own characters: its plain text would turn non-breaking
  // spaces into blanks. Blocks are separated by U+2029, forced line breaks
  // within a block by U+2028.
  QString text = field_.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, kLineFeed);
  text.replace(QChar::LineSeparator, kLineFeed);
  return text;
}

QString InputField::TextCrLf() const { return Lines().replace(kLineFeed, kCrLf); }

void InputField::SetText(const QString& text) {
  field_.setPlainText(QString(text).replace(kCrLf, kLineFeed));
}

void InputField::Start(const QString& text) {
  // Kept first: the field's marks compare the new text with it.
  start_text_ = text;
  SetText(text);
}

}  // namespace volterna
