// What the calculation does on the window: its messages, the text printed on
// the window and the focus of the input field.
#include <QPlainTextEdit>

#include "widgets/message_box.h"
#include "widgets/print_surface.h"
#include "widgets/window_print_channel.h"
#include "window/form1.h"

namespace volterna {

void Form1::ShowMessage(const std::string& text, MessageIcon icon) {
  ShowMessageBox(this, QString::fromStdString(text),
                 icon == MessageIcon::Warning ? MessageBoxIcon::Warning : MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

void Form1::ClearPrintedText() { surface_->Clear(); }

void Form1::FocusInputField() { TxtInerFile->setFocus(); }

PrintChannel& Form1::WindowChannel() { return *window_channel_; }

}  // namespace volterna
