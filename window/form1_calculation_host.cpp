// What the calculation asks of the window: its messages, the text printed on
// the window, the input field, the current file's caption and the locale's
// decimal separator.
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "elided_label.h"
#include "form1.h"
#include "message_box.h"
#include "print_surface.h"
#include "window_print_channel.h"

namespace volterna {

void Form1::ShowMessage(const std::string& text, MessageIcon icon) {
  ShowMessageBox(this, QString::fromStdString(text),
                 icon == MessageIcon::Warning ? MessageBoxIcon::Warning : MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

void Form1::ClearPrintedText() { surface_->Clear(); }

void Form1::FocusInputField() { TxtInerFile->setFocus(); }

PrintChannel& Form1::WindowChannel() { return *window_channel_; }

std::string Form1::CircuitFileCaption() const { return LblEmerFile->text().toStdString(); }

std::string Form1::InputFieldText() const { return InputFieldLines().toStdString(); }

std::string Form1::DecimalSeparator() const { return QLocale().decimalPoint().toStdString(); }

}  // namespace volterna
