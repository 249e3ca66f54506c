#pragma once
// Waiting for what the audio threads do, however busy the machine.

#include <chrono>
#include <functional>

namespace audio_test {

// How long a test waits for the audio threads before it calls them hung: far longer than any
// wait of the tests lasts on the busiest machine (the longest, for the music's reverb tail and
// the device's second of rest, about five seconds), so that only a hang fails.
inline constexpr std::chrono::seconds kHang{60};

// Whether `done` comes true within kHang; asked every millisecond.
bool eventually(const std::function<bool()>& done);

}  // namespace audio_test
