#include "widgets/option_button.h"

#include <QFocusEvent>

namespace volterna {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void OptionButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);
  // The toolkit enters a group at its first button in the focus chain; pass
  // the focus on to the selected one.
  const bool by_tab =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (!by_tab || isChecked() || parentWidget() == nullptr) return;
  for (auto* sibling :
       parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (sibling->isChecked() && sibling->autoExclusive() && sibling->isVisible()) {
      sibling->setFocus(event->reason());
      return;
    }
  }
}

}  // namespace volterna
