/*
 * Checks the rule for opening and closing the sound device as a table of situations and expected
 * decisions. Each case hands decide_device its own time, so no device, thread or real waiting
 * takes part.
 */
#include "audio/device_keeping.h"

#include <gtest/gtest.h>

#include <ostream>

namespace audio {

// Stands in namespace audio because GoogleTest finds a type's PrintTo by argument-dependent
// lookup; a failed comparison then shows words instead of bytes.
void PrintTo(const DeviceDecision& decision, std::ostream* out) {
  // Indexed by the enumerator's value, so the names have to keep the order of DeviceAction, and a
  // new action needs its name here.
  static const char* const kNames[] = {"open", "close", "wait until", "wait for a change"};
  *out << kNames[static_cast<int>(decision.action)];
  if (decision.action == DeviceAction::kWaitUntil) {
    *out << " "
         << std::chrono::duration_cast<std::chrono::milliseconds>(decision.until.time_since_epoch())
                .count()
         << " ms";
  }
}

}  // namespace audio

namespace {

using namespace std::chrono_literals;
using audio::DeviceAction;
using audio::DeviceDecision;
using Time = audio::DeviceClock::time_point;

// The clock in these tests: milliseconds since an arbitrary start.
Time at(std::chrono::milliseconds ms) {
  return Time(std::chrono::duration_cast<audio::DeviceClock::duration>(ms));
}

TEST(DeviceKeepingTest, TheDeviceStaysOpenOneSecondAfterTheLastSoundAndNoLonger) {
  const std::optional<Time> never;
  const DeviceDecision open{DeviceAction::kOpen, {}};
  const DeviceDecision close{DeviceAction::kClose, {}};
  const DeviceDecision wait{DeviceAction::kWaitForChange, {}};
  auto wait_until = [](std::chrono::milliseconds ms) {
    return DeviceDecision{DeviceAction::kWaitUntil, at(ms)};
  };
  struct Case {
    const char* what;
    bool resting;
    bool open;
    std::optional<Time> rested_since;
    Time now;
    DeviceDecision expected;
  };
  // The second counts from rested_since, not from now: a rest begun at 5800 ms and asked about at
  // 6500 ms waits until 6800 ms. Its end is exclusive, so one nanosecond before 6000 ms still
  // waits and 6000 ms itself closes.
  const Case cases[] = {
      {"as the sound dies away", true, true, at(5000ms), at(5000ms), wait_until(6000ms)},
      {"just before the second", true, true, at(5000ms), at(6000ms) - 1ns, wait_until(6000ms)},
      {"at the second", true, true, at(5000ms), at(6000ms), close},
      {"long after it", true, true, at(5000ms), at(60000ms), close},
      {"a rest without a sound before it", true, true, never, at(5000ms), close},
      {"a new rest starts its second anew", true, true, at(5800ms), at(6500ms), wait_until(6800ms)},
      {"resting and already closed", true, false, at(5000ms), at(5500ms), wait},
      {"closed long ago", true, false, at(5000ms), at(60000ms), wait},
      {"playing again within the second", false, true, at(5000ms), at(5500ms), wait},
      {"playing again past the second", false, true, at(5000ms), at(60000ms), wait},
      {"playing while closed", false, false, at(5000ms), at(7000ms), open},
      {"the first sound, closed", false, false, never, at(5000ms), open},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(audio::decide_device({c.resting, c.open, c.rested_since, c.now}), c.expected)
        << c.what;
  }
}

}  // namespace
