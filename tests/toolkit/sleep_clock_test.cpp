#include "toolkit/clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;

// Time that passes only when the test says so; every sleep wakes `lateness` after its end, as
// a busy machine wakes a sleeping thread.
class SteppedTime {
 public:
  explicit SteppedTime(milliseconds lateness = milliseconds(0)) : lateness_(lateness) {}
  // Pauses run `speed` times faster than asked while it is above 1.
  toolkit::TimeSource source() {
    return {[this] { return now_; },
            [this](toolkit::TimeSource::TimePoint end) {
              if (end > now_) now_ = end;
              now_ += lateness_;
            },
            [this] { return speed; }};
  }
  int speed = 1;
  void work_for(milliseconds duration) { now_ += duration; }
  milliseconds since(toolkit::TimeSource::TimePoint start) const {
    return std::chrono::duration_cast<milliseconds>(now_ - start);
  }
  toolkit::TimeSource::TimePoint now() const { return now_; }

 private:
  milliseconds lateness_;
  toolkit::TimeSource::TimePoint now_{milliseconds(1'000'000)};
};

TEST(SleepClock, StepsOfAnAnimationKeepTheirBeatWhateverTheDrawingOrTheWakingTakes) {
  struct Case {
    int drawing_ms;
    int lateness_ms;
  };
  for (Case c : {Case{0, 0}, Case{4, 0}, Case{10, 0}, Case{4, 3}, Case{0, 5}}) {
    SteppedTime time{milliseconds(c.lateness_ms)};
    toolkit::SleepClock clock(time.source());
    auto start = time.now();
    for (int step = 0; step < 10; ++step) {
      time.work_for(milliseconds(c.drawing_ms));  // drawing the step
      clock.pause(10);
    }
    // Plain sleeps would take 10 * (drawing + 10 + lateness); the beat loses only the first
    // step's drawing and the last sleep's lateness.
    EXPECT_EQ(time.since(start), milliseconds(100 + c.drawing_ms + c.lateness_ms))
        << c.drawing_ms << " ms drawing, " << c.lateness_ms << " ms late";
  }
}

TEST(SleepClock, APauseLongAfterTheLastOneHoldsItsWholeLength) {
  SteppedTime time;
  toolkit::SleepClock clock(time.source());
  clock.pause(10);
  time.work_for(milliseconds(11));  // the program waited for the player
  auto start = time.now();
  clock.pause(20);
  EXPECT_EQ(time.since(start), milliseconds(20));
}

TEST(SleepClock, ASpeedShortensEachPauseAsItBeginsAndTheBeatHolds) {
  using std::chrono::microseconds;
  SteppedTime time;
  toolkit::SleepClock clock(time.source());
  auto paused = [&](int ms) {
    auto start = time.now();
    clock.pause(ms);
    return std::chrono::duration_cast<microseconds>(time.now() - start);
  };
  EXPECT_EQ(paused(500), milliseconds(500));
  time.speed = 8;
  EXPECT_EQ(paused(500), microseconds(62500));
  EXPECT_EQ(paused(15), microseconds(1875)) << "an eighth of 15 ms, not rounded";
  // Ten typing steps right after it, with 1 ms of drawing each, keep the shortened beat.
  auto start = time.now();
  for (int step = 0; step < 10; ++step) {
    time.work_for(milliseconds(1));
    clock.pause(15);
  }
  EXPECT_EQ(time.now() - start, microseconds(18750));
  time.speed = 1;
  EXPECT_EQ(paused(500), milliseconds(500)) << "exact again from the next pause";
  time.speed = 0;
  EXPECT_EQ(paused(20), milliseconds(20)) << "no speed below 1";
}

TEST(SleepClock, NoPauseForNothing) {
  SteppedTime time;
  toolkit::SleepClock clock(time.source());
  auto start = time.now();
  clock.pause(0);
  clock.pause(-5);
  EXPECT_EQ(time.since(start), milliseconds(0));
}

}  // namespace
