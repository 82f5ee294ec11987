#pragma once

#include <QStringList>

// Resource paths of the help figures (SVG, compiled into the program).
namespace volterna::figures {

inline constexpr char kGeneralizedBranch[] = ":/figures/ImgDegaePergjithesuar.svg";
inline constexpr char kBranchCases[] = ":/figures/ImgRastetEdeges.svg";
inline constexpr char kTryIt[] = ":/figures/img_DegetAnormale.svg";

// The three paths above, in that order.
QStringList allFigurePaths();

// The worked example's walk-through frames, 0 to 22: frame k shows what the
// line printed at step k describes. Frame 0 is the bare circuit; frame 14
// is the same picture as frame 13.
QStringList walkThroughFramePaths();

}  // namespace volterna::figures
