#pragma once

namespace volterna {

// Lets screen readers know the platform's own controls: image, picture and
// schematic boxes as graphics, and the print surface as read-only text holding its
// printed lines. Safe to call more than once; every one of those controls
// calls it when created.
void InstallAccessibleControls();

}  // namespace volterna
