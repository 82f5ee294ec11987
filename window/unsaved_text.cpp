// No typed circuit is lost without a word: before an action replaces or
// abandons the input field's text (a pick in the file list, a dropped file,
// closing the window, ending the program), a text that differs from the one
// on record is offered for saving. Texts are compared, not keystrokes: a
// letter typed and deleted again changes nothing, and where the texts agree
// the action goes on exactly as it did.
#include <QCloseEvent>
#include <QLabel>

#include "files/loaded_field_text.h"
#include "widgets/elided_label.h"
#include "widgets/message_box.h"
#include "window/form1.h"

namespace volterna {
namespace {

const QString kUnsavedText =
    QStringLiteral("Të dhënat e qarkut në fushë nuk janë ruajtur. Të ruhen para se të vazhdohet?");

}  // namespace

QString Form1::TextOnRecord() const {
  return HasCurrentFile() ? LoadedFieldText(LblEmerFile->text()) : start_text_;
}

bool Form1::MayLeaveInputField() {
  if (InputFieldTextCrLf() == TextOnRecord()) return true;
  switch (ShowMessageBox(this, kUnsavedText, MessageBoxIcon::None,
                         MessageBoxButtons::SaveDiscardCancel)) {
    case MessageBoxAnswer::Save:
      return SaveInputField();
    case MessageBoxAnswer::Discard:
      return true;
    default:  // "Anulo", or the box closed
      return false;
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  if (MayLeaveInputField()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace volterna
