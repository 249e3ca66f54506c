#include "toolkit/clock.h"

#include <chrono>
#include <thread>

namespace toolkit {

void SleepClock::pause(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace toolkit
