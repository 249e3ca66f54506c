#pragma once
// What of the player's input reaches the game, as lines of the replay tool's script: the
// button a click or a key pressed ("click NAME", after "# key NAME" for a key), the answer to
// a question ("answer yes" or "answer no") and the close of the main window ("close"), each
// as it is handed to the game. Nothing is written until a writer is set. Each press's end, once
// its handler has returned, is told too (press_over), for what follows every press.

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
  void set_on_press_over(std::function<void()> handler) { on_press_over_ = std::move(handler); }
  // The handler of a press written as "click NAME" has returned.
  void press_over() const {
    if (on_press_over_) on_press_over_();
  }

 private:
  std::function<void(const std::string& line)> writer_;
  std::function<void()> on_press_over_;
};

}  // namespace qt
