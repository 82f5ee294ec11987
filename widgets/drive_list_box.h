#pragma once

#include <QComboBox>
#include <QString>

namespace volterna {

// The drive chooser: the mounted volumes that can hold circuit files, the
// root "/" first. Each entry carries its volume's root path as item data.
class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveListBox(QWidget* parent = nullptr);

  // The root path of the volume shown.
  QString Drive() const;
  // Shows the volume that holds `path`; a root path shows its own volume.
  void SetDrive(const QString& path);
  // Reads the volumes again; the volume shown stays shown while it is mounted.
  void Refresh();

 signals:
  // The user chose another volume. Changes made from code do not emit it.
  void Changed();

 private:
  void OnActivated(int index);

  QString chosen_root_;
};

}  // namespace volterna
