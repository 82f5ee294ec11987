#include "widgets/window_scroll_bars.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "widgets/print_surface.h"
#include "widgets/twips.h"

namespace volterna {
namespace {

// A click on a bar's arrow moves the content by one line of a report.
constexpr double kLineTwips = 240;

QScrollBar* MakeBar(Qt::Orientation orientation, QWidget& window) {
  auto* bar = new QScrollBar(orientation, &window);
  bar->setFocusPolicy(Qt::NoFocus);  // the controls' focus order stays as it is
  bar->hide();
  return bar;
}

// Tells of every control of the program that the keyboard (Tab, a
// shortcut) or the program moves the focus to. A click lands on a control
// where it shows already, and focus given back (the window active again, a
// menu closed) returns to where it was: neither may move the window under
// the pointer.
class FocusMovedTo : public QObject {
 public:
  FocusMovedTo(QObject& owner, std::function<void(QWidget&)> moved)
      : QObject(&owner), moved_(std::move(moved)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
      case Qt::TabFocusReason:
      case Qt::BacktabFocusReason:
      case Qt::ShortcutFocusReason:
      case Qt::OtherFocusReason:
        moved_(*static_cast<QWidget*>(watched));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void(QWidget&)> moved_;
};

}  // namespace

WindowScrollBars::WindowScrollBars(QWidget& window, PrintSurface& surface, QSize designArea)
    : QObject(&window),
      window_(window),
      surface_(surface),
      design_area_(designArea),
      vertical_(MakeBar(Qt::Vertical, window)),
      horizontal_(MakeBar(Qt::Horizontal, window)) {
  for (QScrollBar* bar : {vertical_, horizontal_}) {
    connect(bar, &QScrollBar::valueChanged, this,
            [this] { ScrollTo(QPoint(horizontal_->value(), vertical_->value())); });
  }
  connect(&surface_, &PrintSurface::ExtentChanged, this, &WindowScrollBars::Update);
  new FocusMovedTo(*this, [this](QWidget& control) {
    if (&control != &window_ && window_.isAncestorOf(&control)) ShowControl(control);
  });
  window_.installEventFilter(this);
}

void WindowScrollBars::TakeIn(QWidget& control) {
  taken_in_.append(&control);
  control.installEventFilter(this);
}

QPoint WindowScrollBars::Offset() const { return {horizontal_->value(), vertical_->value()}; }

void WindowScrollBars::SetOffset(QPoint offset) {
  horizontal_->setValue(offset.x());
  vertical_->setValue(offset.y());
}

QSize WindowScrollBars::ContentSize() const {
  QSize size = surface_.Extent();
  for (const QWidget* control : taken_in_) {
    if (control->isHidden()) continue;
    const QRect placed = control->geometry().translated(ContentOffset(window_));
    size = size.expandedTo(QSize(placed.right() + 1, placed.bottom() + 1));
  }
  return size;
}

bool WindowScrollBars::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (control != nullptr && taken_in_.contains(control)) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::Resize) {
      Update();
    }
    return QObject::eventFilter(watched, event);
  }
  if (watched == &window_) {
    if (event->type() == QEvent::Resize) Update();
    // The wheel scrolls the window wherever no control takes it.
    if (event->type() == QEvent::Wheel && vertical_->isVisible()) {
      QCoreApplication::sendEvent(vertical_, event);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void WindowScrollBars::Update() {
  // The printed text and the controls taken in, which the design area
  // holds or which reach beyond it.
  const QSize printed = ContentSize();
  const QSize content = printed.expandedTo(design_area_);
  const QSize window = window_.size();
  const int barWidth = vertical_->sizeHint().width();
  const int barHeight = horizontal_->sizeHint().height();
  // One bar takes room from the other direction and may make the printed
  // text need the other too. The design area needs a bar only where it is
  // larger than the window itself: at the design size, a bar for the
  // printed text covers the design area's blank edge, and no second bar
  // comes for it.
  const bool designAcross = design_area_.width() > window.width();
  const bool designDown = design_area_.height() > window.height();
  bool across = designAcross || printed.width() > window.width();
  bool down = designDown || printed.height() > window.height();
  for (int pass = 0; pass < 2; ++pass) {
    across = designAcross || printed.width() > window.width() - (down ? barWidth : 0);
    down = designDown || printed.height() > window.height() - (across ? barHeight : 0);
  }
  const QSize view(window.width() - (down ? barWidth : 0),
                   window.height() - (across ? barHeight : 0));

  vertical_->setGeometry(view.width(), 0, barWidth, view.height());
  vertical_->setRange(0, down ? content.height() - view.height() : 0);
  vertical_->setPageStep(view.height());
  vertical_->setSingleStep(PixelsFromTwips(kLineTwips));
  horizontal_->setGeometry(0, view.height(), view.width(), barHeight);
  horizontal_->setRange(0, across ? content.width() - view.width() : 0);
  horizontal_->setPageStep(view.width());
  horizontal_->setSingleStep(PixelsFromTwips(kLineTwips));
  for (auto [bar, needed] : {std::pair{vertical_, down}, std::pair{horizontal_, across}}) {
    bar->setVisible(needed);
    bar->raise();
  }
  ScrollTo(QPoint(horizontal_->value(), vertical_->value()));
}

void WindowScrollBars::ShowControl(const QWidget& control) {
  // The control's place in the view, and the part of the window the
  // content shows in.
  const QRect place(control.mapTo(&window_, QPoint(0, 0)), control.size());
  const QRect view(0, 0, vertical_->isVisible() ? vertical_->x() : window_.width(),
                   horizontal_->isVisible() ? horizontal_->y() : window_.height());
  const auto shift = [](int low, int high, int viewLow, int viewHigh) {
    if (low < viewLow) return low - viewLow;
    if (high > viewHigh) return std::min(high - viewHigh, low - viewLow);
    return 0;
  };
  horizontal_->setValue(horizontal_->value() +
                        shift(place.left(), place.right(), view.left(), view.right()));
  vertical_->setValue(vertical_->value() +
                      shift(place.top(), place.bottom(), view.top(), view.bottom()));
}

void WindowScrollBars::ScrollTo(QPoint offset) {
  const QPoint shift = ContentOffset(window_) - offset;
  if (shift.isNull()) return;
  SetContentOffset(window_, offset);
  for (QObject* child : window_.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control->isWindow() || control == vertical_ ||
        control == horizontal_) {
      continue;
    }
    control->move(control->pos() + shift);
  }
}

}  // namespace volterna
