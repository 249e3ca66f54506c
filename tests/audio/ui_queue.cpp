/*
 * Holds closures under a lock until the test's thread runs them in the order they were posted.
 */
#include "audio/ui_queue.h"

namespace audio_test {

audio::PostToUi UiQueue::poster() {
  return [this](std::function<void()> closure) {
    {
      std::lock_guard guard(lock_);
      closures_.push_back(std::move(closure));
    }
    posted_.notify_all();
  };
}

std::size_t UiQueue::size() const {
  std::lock_guard guard(lock_);
  return closures_.size();
}

int UiQueue::run_all() {
  int ran = 0;
  for (;;) {
    std::function<void()> closure;
    {
      std::lock_guard guard(lock_);
      if (closures_.empty()) return ran;
      closure = std::move(closures_.front());
      closures_.pop_front();
    }
    // Run with the lock released: a closure may post another, which takes the same lock, and the
    // loop then runs that one too.
    closure();
    ++ran;
  }
}

bool UiQueue::wait(std::chrono::milliseconds timeout) {
  std::unique_lock guard(lock_);
  return posted_.wait_for(guard, timeout, [this] { return !closures_.empty(); });
}

}  // namespace audio_test
