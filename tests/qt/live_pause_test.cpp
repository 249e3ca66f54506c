// The pauses of the game's clock on Qt: the window system is served during a pause, and
// nothing of the game's runs before it ends. Input comes as the window system delivers it,
// through Qt's queue of window-system events, where a real display puts clicks, keys and the
// window manager's close request.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "qt/qt_ui.h"
#include "qt/timer.h"
#include "qt/window.h"
#include "qt_test_support.h"
#include "toolkit/clock.h"

namespace {

using Delivery = QWindowSystemInterface::AsynchronousDelivery;
using Log = std::vector<std::string>;

// Writes "key" for every press of the key A that reaches a window of the application.
class KeyLog final : public QObject {
 public:
  explicit KeyLog(Log& log) : log_(log) { QApplication::instance()->installEventFilter(this); }
  ~KeyLog() override { QApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWindowType() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_A) {
      log_.push_back("key");
    }
    return false;
  }

 private:
  Log& log_;
};

// Counts the events of a type that an object receives, and runs the closure at the first.
class EventWatch final : public QObject {
 public:
  EventWatch(QObject& watched, QEvent::Type type, std::function<void()> at_first = nullptr)
      : type_(type), at_first_(std::move(at_first)) {
    watched.installEventFilter(this);
  }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != type_) return false;
    ++count_;
    if (at_first_) std::exchange(at_first_, nullptr)();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> at_first_;
  int count_ = 0;
};

class QtLivePause : public ::testing::Test {
 protected:
  QtLivePause() {
    toolkit::WindowSpec spec;
    spec.name = "Form1";
    spec.client_width = 239;
    spec.client_height = 248;
    window = &ui.make_window(spec);
    toolkit::Button& go_b = window->add_button(
        toolkit::ButtonSpec{"go_b", {0, 144, 117, 25}, true, "go_b", "", std::nullopt, false, ""});
    go_b.set_on_click([this] { log.push_back("click"); });
    window->set_on_close([this] {
      log.push_back("close");
      return false;
    });
    window->show();
    qt_test::settle();
  }

  QWidget& top() { return dynamic_cast<qt::QtWindow&>(*window).widget(); }

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::Window* window = nullptr;
  Log log;
};

TEST_F(QtLivePause, ServesTheWindowSystemAndKeepsInputTicksClosesAndNotificationsForAfter) {
  KeyLog keys(log);
  QWindow* handle = top().windowHandle();
  toolkit::Timer& timer = ui.make_timer(1, false, [this] { log.push_back("tick"); });
  // The window is uncovered during the pause (the window system asks for it to be put on the
  // screen again) and, meanwhile, the player clicks "go_b", presses a key and the close box, a
  // tick comes due and the music's notification arrives.
  EventWatch exposes(*handle, QEvent::Expose, [&] {
    QPointF centre(58, 156);
    QPointF global = top().mapToGlobal(centre.toPoint());
    QWindowSystemInterface::handleMouseEvent<Delivery>(handle, centre, global, Qt::LeftButton,
                                                       Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(handle, centre, global, Qt::NoButton,
                                                       Qt::LeftButton, QEvent::MouseButtonRelease);
    QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyPress, Qt::Key_A,
                                                     Qt::NoModifier, QStringLiteral("a"));
    QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyRelease, Qt::Key_A,
                                                     Qt::NoModifier, QStringLiteral("a"));
    QWindowSystemInterface::handleCloseEvent<Delivery>(handle);
    timer.set_enabled(true);
    ui.post([this] { log.push_back("notification"); });
  });
  QWindowSystemInterface::handleExposeEvent<Delivery>(handle, QRect(QPoint(), top().size()));
  // A change the window has not drawn yet.
  EventWatch paints(top(), QEvent::Paint);
  top().update();

  toolkit::SleepClock clock(ui.pause_time());
  clock.pause(200);
  EXPECT_EQ(exposes.count(), 1) << "the window is put on the screen again during the pause";
  EXPECT_GE(paints.count(), 1) << "and what changed is drawn";
  EXPECT_EQ(log, Log{}) << "nothing of the game's ran inside the pause";

  // Once the handler has returned, everything comes in the order it was made.
  EXPECT_TRUE(QTest::qWaitFor([this] { return log.size() >= 5; }, 5000));
  timer.set_enabled(false);
  Log input;
  for (const std::string& entry : log) {
    if (entry != "tick" && entry != "notification") input.push_back(entry);
  }
  EXPECT_EQ(input, (Log{"click", "key", "close"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "tick"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "notification"), log.end());
}

// A notification posted before a handler pauses waits for the handler's end, and later ones
// stay behind it.
TEST_F(QtLivePause, NotificationsKeepTheirOrderAcrossPauses) {
  ui.post([this] { log.push_back("first"); });
  toolkit::SleepClock clock(ui.pause_time());
  clock.pause(20);
  ui.post([this] { log.push_back("second"); });
  clock.pause(20);
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(QTest::qWaitFor([this] { return log.size() >= 2; }, 5000));
  EXPECT_EQ(log, (Log{"first", "second"}));
}

// Only the time changes: the clock is that of the game, with the time faked.
TEST_F(QtLivePause, HoldingShiftHurriesEveryPauseToAnEighthAndReleasingItRestoresThem) {
  using std::chrono::microseconds;
  toolkit::TimeSource::TimePoint now{};
  toolkit::TimeSource time = ui.pause_time();
  time.now = [&now] { return now; };
  time.sleep_until = [&now](toolkit::TimeSource::TimePoint end) { now = std::max(now, end); };
  toolkit::SleepClock clock(time);
  auto paused = [&](int ms) {
    auto start = now;
    clock.pause(ms);
    now += std::chrono::seconds(1);  // the player waits before the next click
    return std::chrono::duration_cast<microseconds>(now - start - std::chrono::seconds(1));
  };
  QWindow* handle = top().windowHandle();

  QTest::keyPress(handle, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(paused(500), microseconds(500'000))
      << "Shift is not heeded unless asked for, as in the benchmark";
  ui.set_hurry_on_shift(true);
  EXPECT_EQ(paused(500), microseconds(62'500));
  EXPECT_EQ(paused(15), microseconds(1'875));
  QTest::keyRelease(handle, Qt::Key_Shift, Qt::NoModifier);
  EXPECT_EQ(paused(500), microseconds(500'000));
  EXPECT_EQ(paused(15), microseconds(15'000));
}

// The staff roll's 100 ms ticks come every 12.5 ms on the mean while Shift is held, in whole
// milliseconds taken in turn; the refresh timer keeps its 10 ms.
TEST_F(QtLivePause, HoldingShiftHurriesThePacingTimerToAnEighthOnTheMean) {
  ui.set_hurry_on_shift(true);
  std::vector<int> intervals;
  qt::QtTimer* roll = nullptr;
  toolkit::Timer& timer =
      ui.make_pacing_timer(100, false, [&] { intervals.push_back(roll->interval_ms()); });
  roll = &dynamic_cast<qt::QtTimer&>(timer);
  toolkit::Timer& refresh = ui.make_timer(10, false, [] {});
  QWindow* handle = top().windowHandle();
  QTest::keyPress(handle, Qt::Key_Shift, Qt::ShiftModifier);
  timer.set_enabled(true);
  refresh.set_enabled(true);
  intervals.push_back(roll->interval_ms());
  EXPECT_TRUE(QTest::qWaitFor([&] { return intervals.size() >= 4; }, 5000));
  EXPECT_EQ(std::vector<int>(intervals.begin(), intervals.begin() + 4),
            (std::vector<int>{12, 13, 12, 13}));
  EXPECT_EQ(dynamic_cast<qt::QtTimer&>(refresh).interval_ms(), 10);
  QTest::keyRelease(handle, Qt::Key_Shift, Qt::NoModifier);
  std::size_t released = intervals.size();
  EXPECT_TRUE(QTest::qWaitFor([&] { return intervals.size() > released; }, 5000));
  EXPECT_EQ(intervals.back(), 100) << "exact again from the next tick";
  timer.set_enabled(false);
  refresh.set_enabled(false);
}

}  // namespace
