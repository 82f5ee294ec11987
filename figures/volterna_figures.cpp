/*
 * Lists the three help figures' resource paths in a fixed order, and builds the walk-through
 * frames' paths from one numbered file name.
 */
#include "figures/volterna_figures.h"

namespace volterna::figures {

QStringList allFigurePaths() {
  return {QString::fromLatin1(kGeneralizedBranch), QString::fromLatin1(kBranchCases),
          QString::fromLatin1(kTryIt)};
}

QStringList walkThroughFramePaths() {
  QStringList paths;
  for (int frame = 0; frame <= 22; ++frame) {
    // Frame 14 reuses picture 13, so two entries share PicSekuenca_13.svg.
    const int picture = frame == 14 ? 13 : frame;
    // The number is padded to two digits, so frame 5 gives PicSekuenca_05.svg.
    paths << QStringLiteral(":/figures/PicSekuenca_%1.svg").arg(picture, 2, 10, QLatin1Char('0'));
  }
  return paths;
}

}  // namespace volterna::figures
