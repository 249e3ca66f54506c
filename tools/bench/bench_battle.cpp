/*
 * Times the battle's sword turns and its two picture animations on a started game. A report
 * function first puts the game into an endless fight, then drives the form's own handlers directly
 * and takes the median over the rounds. Sword turns are judged by wall time against the pauses the
 * game counted meanwhile, animations by how many of their frames were painted. The game state is
 * shared and changed in place, so each report clears the battle flag when it ends.
 */
#include "bench/bench_battle.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "base/sjis.h"

namespace bench {

namespace {

constexpr int kIdleBetweenRuns = 100;
constexpr int kFrames = 51;
// Fits a signed 32-bit integer, whose largest value is 2147483647, with room to spare.
constexpr std::int32_t kEndless = 1000000000;

// Counts the paint events that reach a widget.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
  ~PaintCounter() override { widget_.removeEventFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Paint) ++count;
    // False lets the event travel on to the widget, so counting does not suppress the painting it
    // measures.
    return false;
  }

 private:
  QWidget& widget_;
};

double elapsed_ms(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

struct Run {
  double wall_ms;
  long long paused_ms;
};

// The run whose ratio of wall time to pauses is the median one.
Run median_run(std::vector<Run> runs) {
  // Sorting whole runs keeps each wall time with its own pauses; separate medians could pair
  // figures from different runs.
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
    return a.wall_ms / static_cast<double>(a.paused_ms) <
           b.wall_ms / static_cast<double>(b.paused_ms);
  });
  // Five runs give index 2, the middle one; an even number gives the upper of the two middle runs.
  // Needs at least one run.
  return runs[runs.size() / 2];
}

Run median_sword_turn(StartedGame& game, int rounds) {
  std::vector<Run> runs;
  for (int i = 0; i < rounds; ++i) {
    idle_for(kIdleBetweenRuns);
    // The counter keeps running across turns, so only the difference belongs to this one.
    long long paused_before = game.paused_ms();
    auto start = std::chrono::steady_clock::now();
    game.form1().ken_bClick();
    // Braces evaluate left to right, so the clock is read before the pauses are looked up.
    runs.push_back({elapsed_ms(start), game.paused_ms() - paused_before});
  }
  return median_run(runs);
}

void sword_turns(StartedGame& game, int rounds, const PrintRatio& print_ratio) {
  Run median = median_sword_turn(game, rounds);
  print_ratio("sword turn in a fight, median of " + std::to_string(rounds), median.wall_ms,
              static_cast<double>(median.paused_ms), 1.02);
}

// Each frame is drawn and repainted at once; the paint events of cg show how many of the
// frames that draw something reached the screen.
void animation(StartedGame& game, int rounds, const std::string& what,
               void (window::TForm1::*run)(), int drawing_frames) {
  QWidget* cg = game.main_window().findChild<QWidget*>(QStringLiteral("cg"));
  std::vector<double> walls;
  int painted = drawing_frames;
  for (int i = 0; i < rounds; ++i) {
    game.form1().draw_bak();
    idle_for(kIdleBetweenRuns);
    // Made anew each round, so the count starts at 0 and leaves out paints from the redraw and
    // idling above.
    PaintCounter paints(*cg);
    auto start = std::chrono::steady_clock::now();
    (game.form1().*run)();
    walls.push_back(elapsed_ms(start));
    // Keeps the worst round: with 51 drawing frames, counts of 51, 49 and 53 give 49.
    painted = std::min(painted, paints.count);
  }
  std::sort(walls.begin(), walls.end());
  double wall = walls[walls.size() / 2];
  std::printf("%-38s %8.1f ms for %d frames, %.2f ms a frame, %d of %d drawn painted%s\n",
              (what + ", median of " + std::to_string(rounds)).c_str(), wall, kFrames,
              wall / kFrames, painted, drawing_frames,
              painted == drawing_frames ? "" : " (missed)");
  std::fflush(stdout);
}

}  // namespace

void endless_fight(StartedGame& game) {
  state::GameState& g = game.game();
  g.my.lv = 5;
  g.my.max_hp = kEndless;
  g.my.hp = kEndless;
  g.in_battle = 1;
  g.enemy_no = 0;
  g.enemy = {sjis::from_utf8("スライム"), 3, kEndless, kEndless};
  game.form1().show_pic("e0.bmp");
}

void report_battle(StartedGame& game, int rounds, const PrintRatio& print_ratio) {
  endless_fight(game);
  sword_turns(game, rounds, print_ratio);
  animation(game, rounds, "win: shrinking picture", &window::TForm1::shrink_picture, kFrames);
  // The growth's first frame is an empty square, which draws nothing.
  animation(game, rounds, "death: growing picture", &window::TForm1::grow_picture, kFrames - 1);
  game.game().in_battle = 0;
}

void report_hurried_turns(StartedGame& game, int rounds) {
  // Stays switched on after this function returns.
  game.ui().set_hurry_on_shift(true);
  endless_fight(game);
  Run median = median_sword_turn(game, rounds);
  std::printf("sword turn heeding Shift, median of %d: %.1f ms for %lld ms of pauses (%.3f)\n",
              rounds, median.wall_ms, median.paused_ms,
              median.wall_ms / static_cast<double>(median.paused_ms));
  std::fflush(stdout);
  game.game().in_battle = 0;
}

}  // namespace bench
