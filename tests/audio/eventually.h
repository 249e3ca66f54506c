#pragma once
// Waiting for what the audio threads do, however busy the machine.

#include <functional>

namespace audio_test {

// Whether `done` comes true within five seconds; asked every millisecond.
bool eventually(const std::function<bool()>& done);

}  // namespace audio_test
