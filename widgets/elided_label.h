#pragma once

#include <QLabel>

namespace volterna {

// A one-line label for a text that may be wider than the label, such as a
// long path: it shows as much as fits, with "…" in place of the middle, and
// then the whole text as its tool tip. text() stays the whole text.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // The text as the label shows it.
  QString ShownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace volterna
