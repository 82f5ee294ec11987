#include "window/file_drop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "window/circuit_files.h"
#include "window/unsaved_text.h"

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

FileDrop::FileDrop(QWidget& window, std::initializer_list<QWidget*> textFields, CircuitFiles& files,
                   UnsavedText& unsaved)
    : QObject(&window), files_(files), unsaved_(unsaved) {
  window.installEventFilter(this);
  for (QWidget* field : textFields) field->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return TakeFileDrag(static_cast<QDropEvent*>(event));
    default:
      return false;
  }
}

bool FileDrop::TakeFileDrag(QDropEvent* event) {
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
          if (unsaved_.MayLeaveInputField()) files_.Open(path);
        },
        Qt::QueuedConnection);
  }
  return true;
}

}  // namespace volterna
