/*
 * Sends drag-enter, drag-move and drop events, in that order, to the widget's window handle, as a
 * platform drag would, all with the same point, data and action. The drop counts as taken only
 * when both the move and the drop events were accepted.
 */
#include "support/delivered_drop.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QWidget>
#include <QWindow>

namespace volterna::testing {

bool DeliverDrop(QWidget& window, QPoint point, const QMimeData& data, Qt::DropAction action) {
  QWindow* handle = window.windowHandle();
  QDragEnterEvent enter(point, action, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &enter);
  QDragMoveEvent move(point, action, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &move);
  QDropEvent drop(QPointF(point), action, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &drop);
  return move.isAccepted() && drop.isAccepted();
}

}  // namespace volterna::testing
