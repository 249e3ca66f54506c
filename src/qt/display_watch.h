#pragma once
// The loss of the display: the X server gone (killed, crashed, a forwarded session cut). Qt's X11
// plug-in, when it notices, ends the program then and there ("The X11 connection broke"), and the
// game would lose what the player did since the start. So the loss is noticed first: a source of
// GLib's main loop, the loop Qt's event loop runs on (unless QT_NO_GLIB asks for another, and
// then Qt ends the program itself), is ready as soon as the connection has failed, and has a
// higher priority than every source of Qt's. While it is ready, no other source is dispatched:
// neither the plug-in's, which would end the program, nor any input, timer or notification.
// Every turn of an event loop then runs `on_lost`, which decides what that turn does.

#include <functional>

struct _GSource;

namespace qt {

// Tells whether the application's connection to the X server has failed; on another window
// system, never. Needs the application object.
std::function<bool()> x11_loss_check();

class DisplayWatch {
 public:
  // Needs the application object. `lost` is asked at every turn of the event loop on the UI
  // thread; once it is true, `on_lost` runs at every turn, never inside a turn of its own.
  DisplayWatch(std::function<bool()> lost, std::function<void()> on_lost);
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

  bool lost() const { return lost_(); }
  void run_on_lost() const { on_lost_(); }

 private:
  std::function<bool()> lost_;
  std::function<void()> on_lost_;
  // GLib's source, which points back here.
  _GSource* source_ = nullptr;
};

}  // namespace qt
