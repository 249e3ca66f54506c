#pragma once
// What of the player's input reaches the game, as lines of the replay tool's script: the
// button a click or a key pressed ("click NAME", after "# key NAME" for a key), the answer to
// a question ("answer yes" or "answer no") and the close of the main window ("close"), each
// as it is handed to the game. Nothing is written until a writer is set. What must come between
// two presses runs through it too: before a press or the main window's close reaches the game
// (before_press, ahead of the check whether a key's button could be clicked) and once a press's
// handler has returned (press_over).

#include <functional>
#include <string>
#include <utility>

namespace qt {

class InputNotes {
 public:
  void set_writer(std::function<void(const std::string& line)> writer) {
    writer_ = std::move(writer);
  }
  void write(const std::string& line) const {
    if (writer_) writer_(line);
  }
  void set_press_hooks(std::function<void()> before, std::function<void()> over) {
    before_press_ = std::move(before);
    press_over_ = std::move(over);
  }
  // A press or the main window's close is about to reach the game.
  void before_press() const {
    if (before_press_) before_press_();
  }
  // The handler of a press written as "click NAME" has returned.
  void press_over() const {
    if (press_over_) press_over_();
  }

 private:
  std::function<void(const std::string& line)> writer_;
  std::function<void()> before_press_;
  std::function<void()> press_over_;
};

}  // namespace qt
