#pragma once

#include <QStringList>

// Resource paths of the help figures (SVG, compiled into the program).
namespace volterna::figures {

inline constexpr char kGeneralizedBranch[] = ":/figures/ImgDegaePergjithesuar.svg";
inline constexpr char kBranchCases[] = ":/figures/ImgRastetEdeges.svg";
inline constexpr char kTryIt[] = ":/figures/img_DegetAnormale.svg";

// The three paths above, in that order.
QStringList allFigurePaths();

}  // namespace volterna::figures
