#pragma once
// When the sound device is opened and closed: open while the mixer has something to play, and
// for a second after it fell silent, so that the effects of one action and those of the
// player's next clicks play without waiting for the device to open.

#include <chrono>
#include <optional>

namespace audio {

using DeviceClock = std::chrono::steady_clock;

struct DeviceState {
  bool resting = false;  // the mixer has found nothing to play and been given nothing since
  bool open = false;     // the device is open
  // When the mixer fell silent after something sounded; none when it rested without having
  // sounded, as when the device was opened before anything played.
  std::optional<DeviceClock::time_point> rested_since;
  DeviceClock::time_point now;
};

enum class DeviceAction {
  kOpen,           // something is to play and the device is closed
  kClose,          // the mixer has rested long enough
  kWaitUntil,      // resting, not yet long enough: ask again at `until`
  kWaitForChange,  // nothing to do until the mixer starts or stops playing
};

struct DeviceDecision {
  DeviceAction action = DeviceAction::kWaitForChange;
  DeviceClock::time_point until{};  // for kWaitUntil only

  bool operator==(const DeviceDecision&) const = default;
};

DeviceDecision decide_device(const DeviceState& state);

}  // namespace audio
