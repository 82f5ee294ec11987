#pragma once

#include <QPoint>
#include <Qt>

class QMimeData;
class QWidget;

namespace volterna::testing {

// A drag of `data` over `window`, dropped at `point` (pixels on the window),
// its events sent through the window as the platform delivers them; whether
// the window took the drop.
bool DeliverDrop(QWidget& window, QPoint point, const QMimeData& data, Qt::DropAction action);

}  // namespace volterna::testing
