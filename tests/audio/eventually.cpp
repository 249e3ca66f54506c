/*
 * Polls a condition on the calling thread, sleeping a millisecond between tries, until it holds or
 * kHang has passed.
 */
#include "audio/eventually.h"

#include <chrono>
#include <thread>

namespace audio_test {

bool eventually(const std::function<bool()>& done) {
  for (auto until = std::chrono::steady_clock::now() + kHang;
       std::chrono::steady_clock::now() < until;
       std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    if (done()) return true;
  }
  return false;
}

}  // namespace audio_test
