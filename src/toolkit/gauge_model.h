#pragma once
// The arithmetic of a horizontal gauge with minimum 0, shared by every back end.

namespace toolkit {

class GaugeModel {
 public:
  void set_progress(int value);
  void set_max_value(int maximum);
  int progress() const { return progress_; }
  int max_value() const { return max_; }
  // (value - minimum) * 100 / (maximum - minimum), truncated; 0 when maximum equals minimum.
  int percent() const;
  // Width of the filled part for a bar of the given width.
  int filled_width(int width) const;

 private:
  int progress_ = 0;
  int max_ = 100;
};

}  // namespace toolkit
