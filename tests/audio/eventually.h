#pragma once
// Waiting for what the audio threads do, however busy the machine.

#include <functional>

namespace audio_test {

// Whether `done` comes true within fifteen seconds; asked every millisecond. The longest wait
// of the tests, for the music's reverb tail and the device's second of rest, lasts about five.
bool eventually(const std::function<bool()>& done);

}  // namespace audio_test
