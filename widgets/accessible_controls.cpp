/*
 * Registers one accessibility factory so screen readers can describe the program's own widgets.
 * The print surface becomes static, read-only, multi-line text whose characters are its printed
 * lines. The image, picture and schematic boxes become plain graphics. Every other object gets
 * nullptr, which leaves it to Qt's own factories.
 */
#include "widgets/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets/image_box.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "widgets/schematic_box.h"

namespace volterna {
namespace {

// The print surface as text that can be read but not edited or selected.
class AccessiblePrintSurface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessiblePrintSurface(PrintSurface* surface)
      : QAccessibleWidget(surface, QAccessible::StaticText) {}

  // This object answers the text interface itself; every other interface comes from the widget
  // base.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
  }

  // Offsets index the string Lines() returns, read again at each call, so the reader follows new
  // prints; text(0, 5) gives its first five characters.
  QString text(int start, int end) const override { return Lines().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Lines().size()); }

  // No selection or cursor exists: the selection is the empty range at 0, and every setter does
  // nothing.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  // Since characterRect gives no rectangles, no point maps to a character.
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // One attribute run spans the whole text and carries no attributes.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  // object() is the surface handed to the constructor.
  QString Lines() const { return static_cast<const PrintSurface*>(object())->Lines(); }
};

QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
  if (auto* surface = qobject_cast<PrintSurface*>(object))
    return new AccessiblePrintSurface(surface);
  if (qobject_cast<ImageBox*>(object) || qobject_cast<PictureBox*>(object) ||
      qobject_cast<SchematicBox*>(object)) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // The flag keeps the factory from being registered again when several controls call this.
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(AccessibleControl);
  installed = true;
}

}  // namespace volterna
