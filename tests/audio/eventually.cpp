#include "audio/eventually.h"

#include <chrono>
#include <thread>

namespace audio_test {

bool eventually(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  for (auto until = std::chrono::steady_clock::now() + 15s;
       std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(1ms)) {
    if (done()) return true;
  }
  return false;
}

}  // namespace audio_test
