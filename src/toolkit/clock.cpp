#include "toolkit/clock.h"

#include <thread>

namespace toolkit {

namespace {

// A pause that begins at most this long after the previous one ended counts from that end.
constexpr std::chrono::milliseconds kSameBeat{10};

}  // namespace

void SleepClock::pause(int ms) {
  if (ms <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  const auto start = now - last_end_ <= kSameBeat ? last_end_ : now;
  last_end_ = start + std::chrono::milliseconds(ms);
  std::this_thread::sleep_until(last_end_);
}

}  // namespace toolkit
