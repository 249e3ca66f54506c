#include "toolkit/clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Ms = std::chrono::duration<double, std::milli>;

void work_for(Ms duration) {
  auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
  }
}

TEST(SleepClock, StepsOfAnAnimationKeepTheirBeatWhateverTheDrawingBetweenThemTakes) {
  toolkit::SleepClock clock;
  auto start = std::chrono::steady_clock::now();
  for (int step = 0; step < 10; ++step) {
    work_for(Ms(4));  // drawing the step
    clock.pause(10);
  }
  Ms took = std::chrono::steady_clock::now() - start;
  // Plain sleeps would take 10 * (4 + 10) = 140 ms and more.
  EXPECT_GE(took.count(), 100.0);
  EXPECT_LT(took.count(), 125.0);
}

TEST(SleepClock, APauseLongAfterTheLastOneHoldsItsWholeLength) {
  toolkit::SleepClock clock;
  clock.pause(10);
  work_for(Ms(30));  // the program waited for the player
  auto start = std::chrono::steady_clock::now();
  clock.pause(20);
  Ms took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took.count(), 20.0);
}

}  // namespace
