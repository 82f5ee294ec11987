/*
 * Builds a dark QPalette: one colour set goes to every group, then the disabled group's text roles
 * are greyed.
 */
#include "tools/dark_palette.h"

#include <QColor>

namespace volterna {

QPalette DarkPalette() {
  const QColor window(49, 54, 59);
  const QColor base(35, 38, 41);
  const QColor text(239, 240, 241);
  const QColor disabledText(110, 113, 116);
  // The light, dark and mid bevel shades come from the window colour, at lighter(130), darker(150)
  // and darker(120).
  QPalette palette(text, window, window.lighter(130), window.darker(150), window.darker(120), text,
                   QColor(255, 255, 255), base, window);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabledText);
  palette.setColor(QPalette::Link, QColor(29, 153, 243));
  palette.setColor(QPalette::LinkVisited, QColor(155, 89, 182));
  palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
  palette.setColor(QPalette::HighlightedText, text);
  // Only these three roles change in the disabled group; all other roles stay as in the active
  // one.
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabledText);
  }
  return palette;
}

}  // namespace volterna
