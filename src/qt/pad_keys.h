#pragma once
// The pad's buttons as the keys they stand for (toolkit/pad_buttons.h). A press becomes its key's
// press and release in the window system's queue of the window that has the focus, exactly as a
// key of the keyboard comes: the key then waits during a pause, acts through its binding only
// when its button could be clicked, and answers a box as the keyboard does. Nothing of the game
// runs when a press is posted, so it may be posted during a pause; the key is chosen as the press
// comes, by the buttons a click could reach then. Without a window that has the
// focus a press does nothing, as a key would.

#include <QObject>
#include <string>
#include <string_view>

namespace qt {

class PadKeys final : public QObject {
 public:
  // Follows toolkit/pad_buttons.h's table in use. Needs the application object.
  PadKeys() = default;

  // The pad's button of SDL's name was pressed. Safe to call from any thread: the key is chosen
  // and sent on the UI thread.
  void press(std::string_view button);

  // The key that the button stands for now: the first of its keys that would press a button of
  // the active window, else the last. Empty for a button of no key.
  std::string key_of(std::string_view button) const;

 private:
  void send(std::string_view button);
};

}  // namespace qt
