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
//
// SDL's start of the game controllers opens the files the environment names (SDL_JOYSTICK_DEVICE,
// SDL_GAMECONTROLLERCONFIG_FILE, ...), and an open can wait for ever (a named pipe with no
// writer). So it runs on the reader's thread, never on the one that makes the reader. SDL's
// event subsystem, which every part of SDL shares, is started first on the constructing thread,
// so that the sound, starting or ending its own part of SDL meanwhile, never starts or ends it.

#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace pad {

class PadReader {
 public:
  // Starts SDL's event subsystem (beside the sound's part of SDL, which it leaves alone) and the
  // thread, which starts the game-controller subsystem; `on_press` runs on that thread with SDL's
  // name of each button pressed ("a", "dpleft"). Without the subsystems (no SDL joystick
  // support) nothing is read.
  explicit PadReader(std::function<void(std::string_view button)> on_press);
  // Stops the thread, closes the pads and quits the subsystems; never waits for SDL's start: a
  // start that has not returned is left to end them itself once it does, without a press.
  ~PadReader();
  PadReader(const PadReader&) = delete;
  PadReader& operator=(const PadReader&) = delete;

  // Whether SDL's start has succeeded and the thread reads the pads.
  bool reading() const;
  // How many pads are open.
  int pads() const;
  // Makes the thread let SDL read now: for a pad without a device file (SDL's virtual ones).
  void wake();

 private:
  // What the thread uses, shared with it so that a thread left in SDL's start outlives the reader.
  struct Reading;

  std::shared_ptr<Reading> reading_;
  std::thread thread_;
};

}  // namespace pad
