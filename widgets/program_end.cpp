#include "widgets/program_end.h"

#include <QApplication>
#include <QWidget>

namespace volterna {
namespace {

InterceptedProgramEnd* intercepted = nullptr;

}  // namespace

void EndProgram() {
  if (intercepted != nullptr) {
    ++intercepted->requests_;
    return;
  }
  // Hidden first, so the window is gone at once even while the handler that
  // asked for the end is still returning to the event loop.
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

InterceptedProgramEnd::InterceptedProgramEnd() : outer_(intercepted) { intercepted = this; }

InterceptedProgramEnd::~InterceptedProgramEnd() { intercepted = outer_; }

}  // namespace volterna
