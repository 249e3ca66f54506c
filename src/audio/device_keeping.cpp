#include "audio/device_keeping.h"

namespace audio {

namespace {

// How long the device stays open after the last sound died away.
constexpr auto kRestBeforeClosing = std::chrono::seconds(1);

}  // namespace

DeviceDecision decide_device(const DeviceState& state) {
  if (!state.resting) {
    return {state.open ? DeviceAction::kWaitForChange : DeviceAction::kOpen, {}};
  }
  if (!state.open) return {DeviceAction::kWaitForChange, {}};
  if (!state.rested_since) return {DeviceAction::kClose, {}};
  DeviceClock::time_point close_at = *state.rested_since + kRestBeforeClosing;
  if (state.now < close_at) return {DeviceAction::kWaitUntil, close_at};
  return {DeviceAction::kClose, {}};
}

}  // namespace audio
