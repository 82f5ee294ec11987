#pragma once

#include <QFont>

namespace volterna {

enum class FontStyle { Regular, Bold, Italic };

// "Arial" at the given size; Liberation Sans, metric-compatible, serves where
// Arial itself is not installed.
QFont ArialFont(double points, FontStyle style = FontStyle::Regular);

// The stand-in for "MS Sans Serif": the system's default sans-serif face.
QFont SystemSansFont(double points);

}  // namespace volterna
