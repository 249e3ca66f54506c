#include "bench/held_input.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_battle.h"
#include "bench/bench_setup.h"
#include "fakes/temp_folder.h"

namespace bench {

namespace {

constexpr double kGoalMs = 50;
// Time for the clicks to start once the window is shown, and for the last turns to end.
constexpr int kSlackMs = 8000;

using Clock = std::chrono::steady_clock;

// Input that a pause held, as the window gets it, and its handling, as the controls get it.
class HeldInputTimes final : public QObject {
 public:
  HeldInputTimes(StartedGame& game, QWidget& sword)
      : game_(game), main_(game.main_window()), sword_(sword) {
    QApplication::instance()->installEventFilter(this);
  }
  ~HeldInputTimes() override { QApplication::instance()->removeEventFilter(this); }
  HeldInputTimes(const HeldInputTimes&) = delete;
  HeldInputTimes& operator=(const HeldInputTimes&) = delete;

  std::vector<double> click_ms;
  std::vector<double> close_ms;
  int clicks_waiting = 0;
  int closes_waiting = 0;

 protected:
  // Installed after the game's own filters, this one sees an event first: at the window as it
  // comes (then held when a pause runs), at the control or window widget when it is handled.
  bool eventFilter(QObject* watched, QEvent* event) override {
    bool press = event->type() == QEvent::MouseButtonPress;
    bool close = event->type() == QEvent::Close;
    if (!press && !close) return false;
    if (watched->isWindowType()) {
      if (game_.clock().pausing && press) ++clicks_waiting;
      if (game_.clock().pausing && close) ++closes_waiting;
      return false;
    }
    if (press && watched == &sword_ && clicks_waiting > 0 && !game_.clock().pausing) {
      --clicks_waiting;
      click_ms.push_back(since_last_pause());
    }
    if (close && watched == &main_) {
      if (closes_waiting > 0) {
        --closes_waiting;
        close_ms.push_back(since_last_pause());
      }
      // The fight goes on.
      event->ignore();
      return true;
    }
    return false;
  }

 private:
  double since_last_pause() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - game_.clock().last_end).count();
  }

  StartedGame& game_;
  QWidget& main_;
  QWidget& sword_;
};

// Prints the figures of one kind of input; false when the worst missed the goal.
bool print_times(const char* what, std::vector<double> times, int unhandled) {
  std::sort(times.begin(), times.end());
  double median = times.empty() ? 0 : times[times.size() / 2];
  double worst = times.empty() ? 0 : times.back();
  bool met = !times.empty() && worst <= kGoalMs && unhandled == 0;
  std::printf(
      "held %-6s %3zu handled, from the end of the pause: median %6.1f ms, worst %6.1f ms; "
      "%d never handled (goal: worst <= %.0f ms, none left%s)\n",
      what, times.size(), median, worst, unhandled, kGoalMs, met ? "" : ", missed");
  std::fflush(stdout);
  return met;
}

}  // namespace

int report_held_input(int& argc, char** argv, int seconds) {
  fakes::TempFolder folder;
  write_game_files(folder.path());
  // The executable's own random source: the enemy misses now and then, a turn that ends with
  // nothing drawn.
  StartedGame game(argc, argv, folder.path());
  game.form1().testClick();
  endless_fight(game);
  auto* sword = game.main_window().findChild<QWidget*>(QStringLiteral("ken_b"));
  if (sword == nullptr) {
    std::fprintf(stderr, "zandoria_bench: the main window has no ken_b\n");
    return 1;
  }
  HeldInputTimes times(game, *sword);
  // Not quit(), which asks the windows to close first.
  QTimer::singleShot(seconds * 1000 + kSlackMs, [] { QCoreApplication::exit(0); });
  QApplication::exec();
  bool met = print_times("clicks", times.click_ms, times.clicks_waiting);
  met = print_times("closes", times.close_ms, times.closes_waiting) && met;
  return met ? 0 : 1;
}

}  // namespace bench
