#pragma once

class QWidget;

namespace volterna::bench {

// Ends the process right after `window`'s first picture has been painted and
// handed to the screen, printing the CLOCK_MONOTONIC time of that moment in
// nanoseconds on standard output. The process ends at once, without tearing
// anything down, so that only the way to the first frame is measured.
void ExitAfterFirstFrame(QWidget& window);

}  // namespace volterna::bench
