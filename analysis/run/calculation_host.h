#pragma once

#include <string>

#include "format/print_channel.h"

namespace volterna {

enum class MessageIcon { None, Warning };

// What the calculation must do on the window that owns it.
class CalculationHost {
 public:
  virtual ~CalculationHost() = default;
  // A modal box with an OK button; a "\r" in the text breaks the line.
  virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
  virtual void ClearPrintedText() = 0;
  virtual void FocusInputField() = 0;
  virtual PrintChannel& WindowChannel() = 0;
};

}  // namespace volterna
