#pragma once

#include <chrono>
#include <functional>

namespace volterna {

// Holds the user-interface thread for `duration` without handling any event:
// input made meanwhile waits in the queue and is handled, in order, once the
// handler that paused has returned.
void PauseWithoutEvents(std::chrono::milliseconds duration);

// While an object of this class exists, PauseWithoutEvents calls
// `replacement` instead of waiting, so that a test can look at the window
// during each pause and need not sit through it.
class ReplacedPause {
 public:
  explicit ReplacedPause(std::function<void()> replacement);
  ~ReplacedPause();
  ReplacedPause(const ReplacedPause&) = delete;
  ReplacedPause& operator=(const ReplacedPause&) = delete;

 private:
  friend void PauseWithoutEvents(std::chrono::milliseconds duration);

  std::function<void()> replacement_;
  ReplacedPause* outer_;
};

}  // namespace volterna
