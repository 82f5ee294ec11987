#include "volterna_figures.h"

namespace volterna::figures {

QStringList allFigurePaths()
{
    return {QString::fromLatin1(kGeneralizedBranch), QString::fromLatin1(kBranchCases),
            QString::fromLatin1(kTryIt)};
}

}  // namespace volterna::figures
