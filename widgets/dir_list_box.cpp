#include "widgets/dir_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QStyle>

namespace volterna {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentPerLevel = 2;

QString Normalized(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool CanList(const QString& path) {
  const QFileInfo folder(path);
  return folder.isDir() && folder.isReadable() && folder.isExecutable();
}

// Qt's own small folder pictures, those its styles fall back on, each read
// once and directly as PNG. The style's icons would search the icon theme,
// load every image plugin and decode every picture at three sizes, for every
// list.
// The selected entry shows the picture as it is: the toolkit would tint it
// with the desktop's selection colour, not the list's own.
QIcon FolderIcon(const char* picture, QStyle::StandardPixmap fallback, const QStyle& style) {
  QImageReader reader(QLatin1String(picture), "png");
  reader.setAutoDetectImageFormat(false);  // else every image plugin is asked
  const QImage image = reader.read();
  const QPixmap pixmap =
      image.isNull() ? style.standardPixmap(fallback) : QPixmap::fromImage(image);
  QIcon icon(pixmap);
  icon.addPixmap(pixmap, QIcon::Selected);
  return icon;
}

const QIcon& OpenFolderIcon(const QStyle& style) {
  static const QIcon icon = FolderIcon(":/qt-project.org/styles/commonstyle/images/diropen-16.png",
                                       QStyle::SP_DirOpenIcon, style);
  return icon;
}

const QIcon& ClosedFolderIcon(const QStyle& style) {
  static const QIcon icon =
      FolderIcon(":/qt-project.org/styles/commonstyle/images/dirclosed-16.png",
                 QStyle::SP_DirClosedIcon, style);
  return icon;
}

}  // namespace

DirListBox::DirListBox(QWidget* parent)
    : QListWidget(parent), path_(Normalized(QDir::currentPath())) {
  connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::Open);
}

QString DirListBox::Path() const { return path_; }

bool DirListBox::SetPath(const QString& path) {
  const QString target = Normalized(path);
  if (!CanList(target)) return false;
  const bool changed = target != path_;
  path_ = target;
  List();
  if (changed) emit PathChanged();
  return true;
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Open(currentItem());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void DirListBox::Open(const QListWidgetItem* item) {
  if (item != nullptr) SetPath(item->data(kPathRole).toString());
}

void DirListBox::List() {
  clear();
  const QIcon& open_icon = OpenFolderIcon(*style());
  const QIcon& closed_icon = ClosedFolderIcon(*style());

  // Ancestors from the root down; the last one is the current folder.
  QStringList chain;
  for (QDir up(path_);;) {
    chain.prepend(up.absolutePath());
    if (up.isRoot() || !up.cdUp()) break;
  }
  int level = 0;
  QListWidgetItem* current = nullptr;
  for (const QString& folder : chain) {
    const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
    current = new QListWidgetItem(open_icon,
                                  QString(level * kIndentPerLevel, QLatin1Char(' ')) + name, this);
    current->setData(kPathRole, folder);
    ++level;
  }
  const QFileInfoList subfolders =
      QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& subfolder : subfolders) {
    auto* item = new QListWidgetItem(
        closed_icon, QString(level * kIndentPerLevel, QLatin1Char(' ')) + subfolder.fileName(),
        this);
    item->setData(kPathRole, Normalized(subfolder.absoluteFilePath()));
  }
  setCurrentItem(current);
  // Laid out now: left to the next paint, the layout would set the scroll
  // bar while painting, and the window would be painted a second time.
  doItemsLayout();
}

}  // namespace volterna
