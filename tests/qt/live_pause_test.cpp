// The pauses of the game's clock on Qt: the window system is served during a pause, and
// nothing of the game's runs before it ends; what came meanwhile is handled at the event loop's
// next turn, in order, a click on what was under it when it was made. Input comes as the window
// system delivers it, through Qt's queue of window-system events, where a real display puts
// clicks, keys and the window manager's close request.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/sjis.h"
#include "qt/live_pause.h"
#include "qt/qt_ui.h"
#include "qt/timer.h"
#include "qt/window.h"
#include "qt_test_support.h"
#include "toolkit/clock.h"

namespace {

using Delivery = QWindowSystemInterface::AsynchronousDelivery;
using Log = std::vector<std::string>;

// Writes "key" for every press of the key A that reaches the window's widget, as a key that no
// control takes does.
class KeyLog final : public QObject {
 public:
  KeyLog(QWidget& window, Log& log) : log_(log) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_A) {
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

  // A button of the window at the place, writing its name when clicked.
  toolkit::Button& button(const std::string& name, toolkit::Geometry place, bool visible) {
    toolkit::Button& b = window->add_button(
        toolkit::ButtonSpec{name, place, visible, name, "", std::nullopt, false, ""});
    b.set_on_click([this, name] { log.push_back(name); });
    return b;
  }

  // The player's input as the window system delivers it: a click at the point of the window,
  // the close box, a key.
  void click_at(QPoint point) {
    QWindow* handle = top().windowHandle();
    QPointF global = top().mapToGlobal(point);
    QWindowSystemInterface::handleMouseEvent<Delivery>(handle, point, global, Qt::LeftButton,
                                                       Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(handle, point, global, Qt::NoButton,
                                                       Qt::LeftButton, QEvent::MouseButtonRelease);
  }
  void close_box() { QWindowSystemInterface::handleCloseEvent<Delivery>(top().windowHandle()); }
  void key(int code, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QWindow* handle = top().windowHandle();
    QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyPress, code, modifiers,
                                                     text);
    QWindowSystemInterface::handleKeyEvent<Delivery>(handle, QEvent::KeyRelease, code, modifiers,
                                                     text);
  }

  // Pauses as a handler does, with the input that the player makes while the pause runs (once
  // the window system has asked the window to be put on the screen again).
  void pause_with_input(int ms, std::function<void()> input) {
    QWindow* handle = top().windowHandle();
    EventWatch exposes(*handle, QEvent::Expose, std::move(input));
    QWindowSystemInterface::handleExposeEvent<Delivery>(handle, QRect(QPoint(), top().size()));
    toolkit::SleepClock clock(ui.pause_time());
    clock.pause(ms);
    ASSERT_EQ(exposes.count(), 1);
  }

  // Turns the event loop until the log holds `entries` entries; false after seconds without.
  bool logged(std::size_t entries) {
    return QTest::qWaitFor([this, entries] { return log.size() >= entries; }, 5000);
  }

  static constexpr QPoint kOnGo{58, 156};

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::Window* window = nullptr;
  Log log;
};

TEST_F(QtLivePause, ServesTheWindowSystemAndKeepsInputTicksClosesAndNotificationsForAfter) {
  KeyLog keys(top(), log);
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

// The input held by a pause that ends with nothing drawn (an enemy's miss) is handled at the
// event loop's next turn, although nothing else happens.
TEST_F(QtLivePause, HeldInputIsHandledAtTheNextTurnOfTheEventLoopWithNothingElseComing) {
  pause_with_input(50, [this] {
    click_at(kOnGo);
    close_box();
  });
  EXPECT_EQ(log, Log{});
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (Log{"click", "close"}));
}

// A held click acts on the control under it when it was made, visible and enabled, and on
// nothing else: not on what the pause's action shows at its place, not on a button the action
// hides, nor on one that a group covered (what the replay tool notes as "ignored"). Each case
// clicks at (58, 204), the place of "tochi_b", and then on "go_b", shown throughout.
TEST_F(QtLivePause, AHeldClickActsOnlyOnTheControlUnderItWhenItWasMade) {
  toolkit::Button& tochi_b = button("tochi_b", {0, 192, 117, 25}, false);
  toolkit::GroupBox& cover =
      window->add_group(toolkit::GroupSpec{"cover", {0, 184, 150, 45}, false, "", {}, false});
  struct Case {
    const char* what;
    bool shown_at_click;
    bool covered_at_click;
    bool shown_after;
    Log expected;
  };
  const Case cases[] = {
      {"hidden at the click, shown by the action", false, false, true, {"click"}},
      {"shown at the click, hidden by the action", true, false, false, {"click"}},
      {"covered at the click, uncovered by the action", true, true, true, {"click"}},
      {"shown throughout", true, false, true, {"tochi_b", "click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    tochi_b.set_visible(c.shown_at_click);
    cover.set_visible(c.covered_at_click);
    qt_test::settle();
    pause_with_input(20, [this] {
      click_at({58, 204});
      click_at(kOnGo);
    });
    tochi_b.set_visible(c.shown_after);
    cover.set_visible(false);
    EXPECT_TRUE(logged(c.expected.size()));
    qt_test::settle();
    EXPECT_EQ(log, c.expected);
  }
}

// Clicks on a button shown throughout a turn each play a turn of their own, in order, each once
// the turn before has ended; a key between them acts through its binding (Ctrl + "-" asks for a
// smaller zoom) when its turn comes, not during the pause.
TEST_F(QtLivePause, HeldClicksOnAButtonShownThroughoutEachPlayATurnInOrder) {
  ui.set_on_zoom_chosen([this](int) { log.push_back("zoom key"); });
  toolkit::Button& sword = button("sword", {120, 144, 117, 25}, true);
  sword.set_on_click([this] {
    log.push_back("turn");
    toolkit::SleepClock clock(ui.pause_time());
    clock.pause(10);
    log.push_back("turn over");
  });
  const QPoint on_sword{178, 156};
  pause_with_input(50, [&] {
    click_at(on_sword);
    key(Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("-"));
    click_at(on_sword);
  });
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(logged(5));
  qt_test::settle();
  EXPECT_EQ(log, (Log{"turn", "turn over", "zoom key", "turn", "turn over"}));
}

// A button's key pressed during a pause presses its button once the pause is over, in order
// with the clicks, each once the turn before has ended; held with Shift, it still does.
TEST_F(QtLivePause, HeldButtonKeysPlayTheirTurnsInOrderWithTheClicks) {
  toolkit::Button& sword = button("ken_b", {120, 144, 117, 25}, true);
  sword.set_on_click([this] {
    log.push_back("turn");
    toolkit::SleepClock clock(ui.pause_time());
    clock.pause(10);
    log.push_back("turn over");
  });
  pause_with_input(50, [&] {
    key(Qt::Key_Right, Qt::NoModifier);
    click_at({178, 156});
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
  });
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(logged(6));
  qt_test::settle();
  EXPECT_EQ(log, (Log{"click", "turn", "turn over", "click", "turn", "turn over"}));
}

// A close held behind a click that opens a question waits until the question is answered and
// the click's handler has returned; so does one held while the pause's own action asks.
TEST_F(QtLivePause, AHeldCloseWaitsForTheQuestionBeforeIt) {
  toolkit::Button& tochi_b = button("tochi_b", {0, 192, 117, 25}, true);
  auto ask = [this] {
    qt_test::when_box_opens([this](QWidget& box) {
      log.push_back("asked");
      QTest::keyClick(&box, Qt::Key_Return);
    });
    bool yes = ui.confirm(sjis::from_utf8("買いますか？")) == toolkit::Answer::yes;
    log.push_back(yes ? "yes" : "no");
  };
  tochi_b.set_on_click(ask);
  pause_with_input(50, [this] {
    click_at({58, 204});
    close_box();
  });
  EXPECT_TRUE(logged(3));
  qt_test::settle();
  EXPECT_EQ(log, (Log{"asked", "yes", "close"}));

  log.clear();
  pause_with_input(50, [this] { close_box(); });
  ask();
  EXPECT_EQ(log, (Log{"asked", "yes"}));
  EXPECT_TRUE(logged(3));
  EXPECT_EQ(log, (Log{"asked", "yes", "close"}));
}

// A pause inside another (a box or a key's handler may bring one) leaves the outer one its
// end: it returns then with no other event. Should it wait on instead, a helper wakes it long
// after its end, and the test fails.
TEST_F(QtLivePause, APauseInsideAnotherLeavesTheOuterOneItsEnd) {
  using Clock = std::chrono::steady_clock;
  qt::LivePause pause;
  bool inner_over = false;
  std::atomic<bool> outer_over = false;
  std::atomic<bool> woken = false;
  auto outer_end = Clock::now() + std::chrono::milliseconds(200);
  std::thread helper([&] {
    auto give_up = outer_end + std::chrono::seconds(10);
    while (!outer_over && Clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (outer_over) return;
    woken = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
  });
  // The inner pause runs as the outer one waits, and nothing comes after it.
  pause.until(outer_end, [&] {
    if (!inner_over) {
      pause.until(Clock::now() + std::chrono::milliseconds(1));
      inner_over = true;
    }
    return false;
  });
  outer_over = true;
  helper.join();
  EXPECT_TRUE(inner_over);
  EXPECT_FALSE(woken) << "the outer pause waited past its end for another event";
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
