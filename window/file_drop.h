#pragma once

#include <QObject>
#include <initializer_list>

class QDropEvent;

namespace volterna {

class CircuitFiles;
class UnsavedText;

// Opening a circuit file dropped from the file manager: anywhere on the
// window, the input field and the name field included, a dropped ".txt" file
// opens as a click on it in the file list would, even before the list shows
// it. Other dropped files are turned away; the diagram's own drag is not a
// file drop.
class FileDrop : public QObject {
 public:
  // Takes the file drags of `window` and of `textFields`, which would
  // insert a dropped file's name as text.
  FileDrop(QWidget& window, std::initializer_list<QWidget*> textFields, CircuitFiles& files,
           UnsavedText& unsaved);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // True when `event` is a drag of files from outside, then accepted for a
  // circuit file, whose drop opens it, and refused for anything else.
  bool TakeFileDrag(QDropEvent* event);

  CircuitFiles& files_;
  UnsavedText& unsaved_;
};

}  // namespace volterna
