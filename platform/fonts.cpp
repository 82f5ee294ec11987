#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace volterna {

QFont ArialFont(double points, FontStyle style) {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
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
  font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(false);
  font.setItalic(false);
  return font;
}

}  // namespace volterna
