#pragma once

#include <QPalette>

namespace volterna {

// A dark desktop colour scheme, as a desktop gives it to every program: light
// text on dark grey, a light blue selection. The window must look the same
// under it as under a light one.
QPalette DarkPalette();

}  // namespace volterna
