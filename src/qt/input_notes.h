#pragma once
// What of the player's input reaches the game, as lines of the replay tool's script: the
// button a click or a key pressed ("click NAME", after "# key NAME" for a key), the answer to
// a question ("answer yes" or "answer no") and the close of the main window ("close"), each
// as it is handed to the game. Nothing is written until a writer is set.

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

 private:
  std::function<void(const std::string& line)> writer_;
};

}  // namespace qt
