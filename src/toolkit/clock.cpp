#include "toolkit/clock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace toolkit {

namespace {

// A pause that begins at most this long after the previous one ended counts from that end.
constexpr std::chrono::milliseconds kSameBeat{10};

TimeSource steady_time() {
  return {[] { return std::chrono::steady_clock::now(); },
          [](TimeSource::TimePoint end) { std::this_thread::sleep_until(end); }, nullptr};
}

}  // namespace

SleepClock::SleepClock() : SleepClock(steady_time()) {}

SleepClock::SleepClock(TimeSource time) : time_(std::move(time)) {}

void SleepClock::pause(int ms) {
  if (ms <= 0) return;
  const int speed = time_.speed ? std::max(1, time_.speed()) : 1;
  const auto now = time_.now();
  const auto start = now - last_end_ <= kSameBeat ? last_end_ : now;
  last_end_ = start + std::chrono::nanoseconds(std::chrono::milliseconds(ms)) / speed;
  time_.sleep_until(last_end_);
}

}  // namespace toolkit
