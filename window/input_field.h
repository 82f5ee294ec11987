#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace volterna {

// The input field's text as the circuit files hold it: the field breaks lines
// as "\n", a file as CR LF. It also keeps the text the field starts with.
class InputField : public QObject {
 public:
  // A part of `window`, whose field it is.
  InputField(QWidget& window, QPlainTextEdit& field);

  // The field's text exactly as it stands, line breaks as "\n"; then with
  // its line breaks as CR LF.
  QString Lines() const;
  QString TextCrLf() const;
  // Puts a text of CR LF lines into the field.
  void SetText(const QString& text);

  // The start-up text, the skeleton of a circuit file, lines ended by CR LF:
  // kept and put into the field at activation; empty until then.
  void Start(const QString& text);
  const QString& StartText() const { return start_text_; }

  QPlainTextEdit& Field() const { return field_; }

 private:
  QPlainTextEdit& field_;
  QString start_text_;
};

}  // namespace volterna
