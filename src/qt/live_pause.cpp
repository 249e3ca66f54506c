#include "qt/live_pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>

#include <sys/timerfd.h>
#include <unistd.h>

namespace qt {

namespace {

// Everything but Qt's timers, which do not tick during a pause: the window system's own events
// are served, and its input goes to HeldInput, which keeps it.
constexpr QEventLoop::ProcessEventsFlags kAllButTimers = QEventLoop::X11ExcludeTimers;

// Without an alarm the pause looks at the window system this often.
constexpr auto kSleepSlice = std::chrono::milliseconds(5);

// The steady clock counts on the system's monotonic clock, the alarm's clock.
timespec to_timespec(LivePause::TimePoint when) {
  auto since = when.time_since_epoch();
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
  auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds);
  return timespec{static_cast<time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

}  // namespace

LivePause::LivePause() : alarm_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (alarm_ < 0) return;
  alarm_rings_ = std::make_unique<QSocketNotifier>(alarm_, QSocketNotifier::Read);
  QObject::connect(alarm_rings_.get(), &QSocketNotifier::activated, [this] {
    std::uint64_t rings = 0;
    while (::read(alarm_, &rings, sizeof rings) > 0) {
    }
  });
}

LivePause::~LivePause() {
  alarm_rings_.reset();
  if (alarm_ >= 0) ::close(alarm_);
}

void LivePause::until(TimePoint end) {
  until(end, [] { return false; });
}

void LivePause::until(TimePoint end, const std::function<bool()>& done) {
  ++depth_;
  // What waits already is handled even when the pause is over at once.
  if (!display_lost_()) QCoreApplication::processEvents(kAllButTimers);
  serve_until(end, done);
  --depth_;
  if (depth_ > 0) return;
  // What was held runs once the handler has returned to an event loop; a pause that comes first
  // holds it again.
  held_.release_later();
  std::lock_guard guard(posted_lock_);
  if (!posted_.empty()) {
    QMetaObject::invokeMethod(
        &receiver_, [this] { run_posted(); }, Qt::QueuedConnection);
  }
}

void LivePause::serve_until(TimePoint end, const std::function<bool()>& done) {
  using Clock = std::chrono::steady_clock;
  auto serving = [this] { return !display_lost_(); };
  if (alarm_ < 0) {
    while (!done() && Clock::now() < end) {
      std::this_thread::sleep_until(std::min(end, Clock::now() + kSleepSlice));
      if (serving()) QCoreApplication::processEvents(kAllButTimers);
    }
    return;
  }
  // A pause inside this one sets the alarm for its own end; the outer end is set again after.
  TimePoint outer_end = std::exchange(alarm_end_, end);
  set_alarm(end);
  while (!done() && Clock::now() < end && serving()) {
    QCoreApplication::processEvents(kAllButTimers | QEventLoop::WaitForMoreEvents);
  }
  alarm_end_ = outer_end;
  if (depth_ > 1) {
    set_alarm(outer_end);
  } else {
    clear_alarm();
  }
  // Without the display there is nothing to serve: the rest of the pause passes asleep.
  if (!done()) std::this_thread::sleep_until(end);
}

void LivePause::post(std::function<void()> closure) {
  {
    std::lock_guard guard(posted_lock_);
    posted_.push_back(std::move(closure));
  }
  QMetaObject::invokeMethod(
      &receiver_, [this] { run_posted(); }, Qt::QueuedConnection);
}

void LivePause::run_posted() {
  while (!under_way()) {
    std::function<void()> closure;
    {
      std::lock_guard guard(posted_lock_);
      if (posted_.empty()) return;
      closure = std::move(posted_.front());
      posted_.pop_front();
    }
    closure();
  }
}

void LivePause::set_alarm(TimePoint end) {
  itimerspec ring{};
  ring.it_value = to_timespec(end);
  // A zero time would disarm the alarm; any moment that has passed rings at once.
  if (ring.it_value.tv_sec == 0 && ring.it_value.tv_nsec == 0) ring.it_value.tv_nsec = 1;
  ::timerfd_settime(alarm_, TFD_TIMER_ABSTIME, &ring, nullptr);
}

void LivePause::clear_alarm() {
  itimerspec off{};
  ::timerfd_settime(alarm_, 0, &off, nullptr);
  std::uint64_t rings = 0;
  while (::read(alarm_, &rings, sizeof rings) > 0) {
  }
}

}  // namespace qt
