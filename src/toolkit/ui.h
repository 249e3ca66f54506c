#pragma once
// The window toolkit as the game needs it: windows, timers and the modal boxes.

#include <functional>
#include <string>
#include <utility>

#include "toolkit/controls.h"
#include "toolkit/error_box.h"
#include "toolkit/window.h"

namespace toolkit {

// The answer of the confirmation dialog. QUIRK(mended): Escape, its close box and the window
// manager's close request all answer no: a question the player did not agree to agrees to
// nothing.
enum class Answer { yes, no };

class Ui : public ErrorBox {
 public:
  virtual Window& make_window(const WindowSpec& spec) = 0;
  // A timer owned by the toolkit; its ticks run only while the program waits for input.
  virtual Timer& make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) = 0;
  // A timer whose ticks pace what the player watches, as the clock's pauses do (the staff
  // roll): the toolkit may tick it faster when the player hurries the game. Exact by default.
  virtual Timer& make_pacing_timer(int interval_ms, bool enabled, std::function<void()> on_tick) {
    return make_timer(interval_ms, enabled, std::move(on_tick));
  }
  // Runs before the toolkit hands the program an input event (a click, a key, a close box) or
  // ticks a timer, and as a modal box opens and as it closes: everything that can change the
  // program's state comes after a wake, so whatever waits for a change may sleep until then.
  virtual void set_on_wake(std::function<void()> wake) = 0;
  // Modal confirmation: caption "確認", question icon, buttons Yes (default) and No.
  virtual Answer confirm(const std::string& sjis_question) = 0;
  // Plain message box: the application's title as caption, OK, no icon.
  virtual void message_box(const std::string& sjis_text) = 0;
};

}  // namespace toolkit
