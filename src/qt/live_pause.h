#pragma once
// The pauses of a handler on Qt. The game's steps pause on the UI thread inside a click or a
// tick, and nothing of the game may run before the handler ends: no input, no timer tick, no
// notification, no close. A thread that slept meanwhile would leave the window system without
// an answer too (a desktop marks such a window as hung after a few seconds and does not have it
// repainted when uncovered). So a pause waits in Qt's event loop, handling the window system's
// own events (pings, exposes, paints, moves) as they come: the input is kept by HeldInput, in
// order, timers do not tick, and the closures posted through post() are held until no pause
// runs. All of it is handled from the event loop's next turn once the outermost pause is over.
// A pause may run inside another (a show inside a step): the outer one still ends on time.

#include <QObject>
#include <QSocketNotifier>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "qt/held_input.h"

namespace qt {

class LivePause final {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // Needs the application object.
  LivePause();
  ~LivePause();
  LivePause(const LivePause&) = delete;
  LivePause& operator=(const LivePause&) = delete;

  // Returns at `end` (at once when it has passed), having served the window system meanwhile.
  void until(TimePoint end);
  // The same, returning as soon as `done` gives true.
  void until(TimePoint end, const std::function<bool()>& done);
  // Runs the closure on the UI thread when it next handles events outside of every pause, in
  // the order of posting. Safe to call from any thread.
  void post(std::function<void()> closure);
  bool under_way() const { return depth_ > 0; }
  // Tells whether the display is gone (qt/display_watch.h): from then on a pause serves nothing
  // and sleeps to its end, and the handler goes on without the display.
  void set_display_lost(std::function<bool()> lost) { display_lost_ = std::move(lost); }
  // Drops the input kept for after the pauses and boxes: the display that sent it is gone.
  void drop_held_input() { held_.drop(); }
  // Runs before each kept input is handed back, ahead of the check whether its control still
  // stands there.
  void set_before_hand_back(std::function<void()> before) {
    held_.set_before_hand_back(std::move(before));
  }
  // Tells that a box has closed: the input kept while it was open comes once the handler that
  // opened it has returned.
  void box_closed() { held_.release_later(); }

 private:
  // Runs the posted closures in order, unless a pause runs: the end of the pause comes back here.
  void run_posted();
  void set_alarm(TimePoint end);
  void clear_alarm();
  // Waits for the alarm, or slices of sleep where there is none, until `end` or `done`.
  void serve_until(TimePoint end, const std::function<bool()>& done);

  QObject receiver_;
  // A timer of the system that wakes the waiting event loop at the pause's end, since Qt's own
  // timers do not run during a pause. -1 when the system gave none; pauses then sleep.
  int alarm_ = -1;
  std::unique_ptr<QSocketNotifier> alarm_rings_;
  // The end the alarm is set for: the innermost pause's.
  TimePoint alarm_end_{};
  int depth_ = 0;
  std::function<bool()> display_lost_ = [] { return false; };
  HeldInput held_{[this] { return under_way(); }};
  std::mutex posted_lock_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace qt
