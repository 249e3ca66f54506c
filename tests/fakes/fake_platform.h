#pragma once
// The toolkit in memory with a scripted random source: the game as the tests drive it.

#include <filesystem>

#include "fakes/scripted_random.h"
#include "headless/platform.h"

namespace fakes {

struct FakePlatform : headless::Platform {
  explicit FakePlatform(std::filesystem::path base = {}) : headless::Platform(std::move(base)) {}

  toolkit::Platform platform() { return headless::Platform::platform(random); }
  using headless::Platform::platform;

  ScriptedRandom random;
};

}  // namespace fakes
