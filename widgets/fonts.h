#pragma once

#include <QFont>

namespace volterna {

enum class FontStyle { Regular, Bold, Italic };

// The design's sans-serif face at the given size; a metric-compatible face
// serves where the design's own is not installed.
QFont ArialFont(double points, FontStyle style = FontStyle::Regular);

// The system's default sans-serif face, for the controls whose design face
// is the system's own small sans-serif.
QFont SystemSansFont(double points);

}  // namespace volterna
