#pragma once
// The UI thread's event queue as the audio code sees it: closures posted from any thread,
// run later by the test, one by one, as the UI thread would run them.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "audio/post_to_ui.h"

namespace audio_test {

class UiQueue {
 public:
  audio::PostToUi poster();
  std::size_t size() const;
  // Runs every closure posted so far, and those they post; returns how many ran.
  int run_all();
  // Waits until a closure is posted or the time is up; true when one is there.
  bool wait(std::chrono::milliseconds timeout);

 private:
  mutable std::mutex lock_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> closures_;
};

}  // namespace audio_test
