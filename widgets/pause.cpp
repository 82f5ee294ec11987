/*
 * Pauses by sleeping the calling thread, unless a ReplacedPause exists. These nest as a stack: the
 * newest one answers, and each restores the one it covered when destroyed.
 */
#include "widgets/pause.h"

#include <thread>
#include <utility>

namespace volterna {
namespace {

ReplacedPause* replaced = nullptr;

}  // namespace

void PauseWithoutEvents(std::chrono::milliseconds duration) {
  if (replaced != nullptr) {
    replaced->replacement_();
    return;
  }
  std::this_thread::sleep_for(duration);
}

ReplacedPause::ReplacedPause(std::function<void()> replacement)
    : replacement_(std::move(replacement)), outer_(replaced) {
  replaced = this;
}

ReplacedPause::~ReplacedPause() { replaced = outer_; }

}  // namespace volterna
