/*
 * Marks the input field's findings each time its text changes. The field's lines go to
 * FindingsInField, and each finding becomes a coloured mark with its sentence. The findings'
 * description lines are joined into one text, which is handed to TextMarks together with the
 * marks.
 */
#include "window/input_field_marks.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <utility>

#include "field/field_findings.h"
#include "files/saved_field_text.h"
#include "widgets/text_marks.h"
#include "window/input_field.h"

namespace volterna {
namespace {

const QColor kErrorColour(255, 0, 0);
const QColor kWarningColour(255, 140, 0);

}  // namespace

InputFieldMarks::InputFieldMarks(QWidget& window, const InputField& field)
    : QObject(&window), field_(field), marks_(new TextMarks(field.Field())) {
  connect(&field.Field(), &QPlainTextEdit::textChanged, this,
          &InputFieldMarks::MarkInputFieldFindings);
}

void InputFieldMarks::MarkInputFieldFindings() {
  // Before activation the field holds its design text, with nothing to mark.
  if (field_.StartText().isEmpty()) {
    marks_->SetMarks({}, {});
    return;
  }
  const FieldFindings findings =
      FindingsInField(field_.Lines().toStdU16String(), QtUnicodeTables());
  QList<TextMark> marks;
  for (const FieldMark& mark : findings.marks) {
    // A mark without its error flag is a warning and is drawn orange.
    marks.append({mark.from, mark.to, mark.error ? kErrorColour : kWarningColour,
                  QString::fromStdString(mark.sentence)});
  }
  QStringList description;
  for (const std::string& line : findings.description) description << QString::fromStdString(line);
  marks_->SetMarks(std::move(marks), description.join(QLatin1Char('\n')));
}

}  // namespace volterna
