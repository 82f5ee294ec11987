// Opening a circuit file dropped from the file manager: anywhere on the
// window, the input field and the name field included, a dropped ".txt" file
// opens as a click on it in the file list would, even before the list shows
// it. Other dropped files are turned away; the diagram's own drag is not a
// file drop.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/file_list_box.h"
#include "window/form1.h"

namespace volterna {
namespace {

// Files dragged from a file manager arrive as URLs.
bool IsFileDrag(const QMimeData* data) { return data != nullptr && data->hasUrls(); }

// The circuit file of a file drag: one local file whose name ends in ".txt",
// as the file list shows them; otherwise nothing.
QString DroppedCircuitFile(const QMimeData* data) {
  if (!IsFileDrag(data) || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QFileInfo file(url.toLocalFile());
  if (!file.isFile() || !file.fileName().endsWith(QLatin1String(".txt"))) return {};
  return file.absoluteFilePath();
}

}  // namespace

bool Form1::TakeFileDrag(QDropEvent* event) {
  if (!IsFileDrag(event->mimeData())) return false;
  const QString path = DroppedCircuitFile(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return true;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (event->type() == QEvent::Drop) {
    // Opened once the drop is over, so that the program the file came from
    // is not kept waiting while the field's unsaved text is asked about.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
          if (MayLeaveInputField()) OpenDroppedFile(path);
        },
        Qt::QueuedConnection);
  }
  return true;
}

void Form1::OpenDroppedFile(const QString& path) {
  const QFileInfo file(path);
  Drive1->SetDrive(file.absolutePath());
  if (!Dir1->SetPath(file.absolutePath())) return;
  // A file made since the list last read the folder is not listed yet.
  if (File->RowOf(file.fileName()) < 0) File->Refresh();
  const int row = File->RowOf(file.fileName());
  if (row >= 0) File->SetListIndex(row);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // The text fields would insert a dropped file's name as text.
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return TakeFileDrag(static_cast<QDropEvent*>(event));
    default:
      return QWidget::eventFilter(watched, event);
  }
}

}  // namespace volterna
