#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>

#include "toolkit/random.h"

namespace fakes {

// A random source that gives the draws a test expects, in order. Each expected draw names its
// bound: a draw with another bound, a draw more than expected, or a value outside the bound
// throws ScriptError; `finish` throws when expected draws were not made.
class ScriptedRandom final : public toolkit::Random {
 public:
  struct ScriptError : std::logic_error {
    using std::logic_error::logic_error;
  };

  // The next draw must be below(bound) and gives value.
  ScriptedRandom& expect(std::int32_t bound, std::int32_t value);
  std::int32_t below(std::int32_t n) override;
  void finish() const;
  std::size_t remaining() const { return script_.size(); }

 private:
  struct Draw {
    std::int32_t bound;
    std::int32_t value;
  };
  std::deque<Draw> script_;
  int made_ = 0;
};

}  // namespace fakes
