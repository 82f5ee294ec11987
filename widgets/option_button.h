#pragma once

#include <QRadioButton>

namespace volterna {

// An option button of an exclusive group. The group is one stop of the Tab
// order and Tab lands on its selected button; the arrow keys move between
// the buttons.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace volterna
