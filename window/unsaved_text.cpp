/*
 * Guards the input field's text against loss: the file list calls MayLeaveInputField before a
 * pick, and the window's close event is filtered through it. The user is asked only when the
 * field's CRLF text differs from the one on record.
 */
#include "window/unsaved_text.h"

#include <QCloseEvent>

#include "widgets/file_list_box.h"
#include "widgets/message_box.h"
#include "window/circuit_files.h"
#include "window/input_field.h"

namespace volterna {
namespace {

const QString kUnsavedText =
    QStringLiteral("Të dhënat e qarkut në fushë nuk janë ruajtur. Të ruhen para se të vazhdohet?");

}  // namespace

UnsavedText::UnsavedText(QWidget& window, CircuitFiles& files, const InputField& field,
                         FileListBox& list)
    : QObject(&window), window_(window), files_(files), field_(field) {
  list.SetPickGuard([this] { return MayLeaveInputField(); });
  window.installEventFilter(this);
}

bool UnsavedText::MayLeaveInputField() {
  if (field_.TextCrLf() == files_.TextOnRecord()) return true;
  switch (ShowMessageBox(&window_, kUnsavedText, MessageBoxIcon::None,
                         MessageBoxButtons::SaveDiscardCancel)) {
    case MessageBoxAnswer::Save:
      // A failed save stops the action.
      return files_.Save();
    case MessageBoxAnswer::Discard:
      return true;
    default:  // "Anulo", or the box closed
      return false;
  }
}

bool UnsavedText::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::Close) return false;
  // Accepting or ignoring sets whether the window closes. Returning true keeps the event from the
  // window's own handler.
  event->setAccepted(MayLeaveInputField());
  return true;
}

}  // namespace volterna
