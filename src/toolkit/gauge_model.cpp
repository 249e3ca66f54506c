/*
 * Works out how much of a gauge is filled, going through the whole percent.
 */
#include "toolkit/gauge_model.h"

#include <algorithm>
#include <cstdint>

namespace toolkit {

void GaugeModel::set_progress(int value) {
  // The inner max keeps the bounds in order for a negative maximum, as std::clamp requires.
  progress_ = std::clamp(value, 0, std::max(0, max_));
}

void GaugeModel::set_max_value(int maximum) {
  max_ = maximum;
  if (progress_ > max_) progress_ = max_;
}

int GaugeModel::percent() const {
  if (max_ <= 0) return 0;
  return static_cast<int>(static_cast<std::int64_t>(progress_) * 100 / max_);
}

// 1 of 3 is 33 percent, so a 300 pixel bar fills 99 pixels, not 100.
int GaugeModel::filled_width(int width) const {
  return width * percent() / 100;
}

}  // namespace toolkit
