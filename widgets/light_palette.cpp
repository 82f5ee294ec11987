#include "widgets/light_palette.h"

#include <initializer_list>
#include <utility>

namespace volterna {
namespace {

struct RoleColours {
  QPalette::ColorRole role;
  QColor colour;          // active and inactive
  QColor disabledColour;  // invalid: as the others
};

// The toolkit's Fusion style on a light desktop. They are written out, not
// taken from the style: its standard palette follows the desktop's colour
// scheme (dark under a dark GTK theme, for one).
const std::initializer_list<RoleColours> kFusionLight = {
    {QPalette::WindowText, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::Button, QColor(239, 239, 239), {}},
    {QPalette::Light, QColor(255, 255, 255), {}},
    {QPalette::Midlight, QColor(202, 202, 202), {}},
    {QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190)},
    {QPalette::Mid, QColor(184, 184, 184), {}},
    {QPalette::Text, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::BrightText, QColor(255, 255, 255), {}},
    {QPalette::ButtonText, QColor(0, 0, 0), QColor(190, 190, 190)},
    {QPalette::Base, QColor(255, 255, 255), QColor(239, 239, 239)},
    {QPalette::Window, QColor(239, 239, 239), {}},
    {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
    {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
    {QPalette::HighlightedText, QColor(255, 255, 255), {}},
    {QPalette::Link, QColor(0, 0, 255), {}},
    {QPalette::LinkVisited, QColor(255, 0, 255), {}},
    {QPalette::AlternateBase, QColor(247, 247, 247), {}},
    {QPalette::ToolTipBase, QColor(255, 255, 220), {}},
    {QPalette::ToolTipText, QColor(0, 0, 0), {}},
    {QPalette::PlaceholderText, QColor(0, 0, 0, 128), {}},
};

}  // namespace

QPalette LightPalette() {
  QPalette palette;
  // Each role set counts as set by the program: none is then taken from
  // the desktop's palette.
  palette.setBrush(QPalette::NoRole, QBrush());
  for (const auto& [role, colour, disabledColour] : kFusionLight) {
    palette.setColor(role, colour);
    if (disabledColour.isValid()) palette.setColor(QPalette::Disabled, role, disabledColour);
  }
  return palette;
}

}  // namespace volterna
