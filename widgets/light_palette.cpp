#include "light_palette.h"

#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace volterna {

QPalette LightPalette() {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette palette = fusion->standardPalette();
  // Each role set again counts as set by the program: none is then taken
  // from the desktop's palette.
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
      const auto colourRole = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
    }
  }
  return palette;
}

}  // namespace volterna
