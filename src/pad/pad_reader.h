#pragma once
// The game controllers, read through SDL's game-controller API on a thread of their own. The
// thread sleeps until something happens: a pad's device file has input, a device file appears,
// goes or changes under /dev/input (a pad plugged in or out), or wake() is called; then it lets
// SDL read what came and tells each press. An idle game is never woken by it.
//
// Every pad is read through its device file (SDL's HIDAPI drivers are off), and SDL finds pads
// by watching /dev/input rather than through udev, so that the thread wakes exactly when SDL has
// something to read. The left stick pushed left or right past the half presses "dpleft" or
// "dpright"; it must come back near the middle before it presses again.

#include <atomic>
#include <functional>
#include <map>
#include <string_view>
#include <thread>

namespace pad {

class PadReader {
 public:
  // Starts SDL's game-controller subsystem (beside the sound's, which it leaves alone) and the
  // thread; `on_press` runs on that thread with SDL's name of each button pressed ("a",
  // "dpleft"). Without the subsystem (no SDL joystick support) nothing is read.
  explicit PadReader(std::function<void(std::string_view button)> on_press);
  // Stops the thread, closes the pads and quits the subsystem.
  ~PadReader();
  PadReader(const PadReader&) = delete;
  PadReader& operator=(const PadReader&) = delete;

  bool reading() const { return thread_.joinable(); }
  // How many pads are open.
  int pads() const { return pads_; }
  // Makes the thread let SDL read now: for a pad without a device file (SDL's virtual ones).
  void wake();

 private:
  void run();
  void read_until_stopped();
  // Lets SDL read, opens and closes pads, tells the presses.
  void read_events();
  void stick_moved(int pad, int value);

  std::function<void(std::string_view button)> on_press_;
  int wake_fd_ = -1;
  int watch_fd_ = -1;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> pads_ = 0;
  // Per pad (SDL's instance id): its device file opened for reading, or -1; and where its left
  // stick stands: -1 left, 0 in the middle, 1 right.
  std::map<int, int> device_fds_;
  std::map<int, int> stick_;
  std::thread thread_;
};

}  // namespace pad
