#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace volterna {
namespace {

// Decided once: a family that is not installed would send every font that
// names it through the font configuration's substitution search again.
const QString& ArialFamily() {
  static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                                    ? QStringLiteral("Arial")
                                    : QStringLiteral("Liberation Sans");
  return family;
}

}  // namespace

QFont ArialFont(double points, FontStyle style) {
  QFont font;
  font.setFamily(ArialFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(style == FontStyle::Bold);
  font.setItalic(style == FontStyle::Italic);
  return font;
}

QFont SystemSansFont(double points) {
  // Every attribute is set explicitly: an attribute left open would be taken
  // from the parent control's font (the window's bold face).
  QFont font;
  static const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  font.setFamily(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(false);
  font.setItalic(false);
  return font;
}

}  // namespace volterna
