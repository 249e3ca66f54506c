#pragma once
// How sound reaches the UI thread: a function that runs a closure later on that thread, when
// no click handler runs. It may be called from any thread.

#include <functional>

namespace audio {

using PostToUi = std::function<void(std::function<void()>)>;

}  // namespace audio
