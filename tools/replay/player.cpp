// zandoria-player FOLDER --seed N SCRIPT
// Plays a whole game in FOLDER on the in-memory toolkit, from "NEW GAME" to the staff roll,
// choosing each click from what it sees, and writes the clicks to SCRIPT as a replay script
// that `zandoria-replay FOLDER --seed N SCRIPT` plays again the same way. Its comments mark
// where each part of the game happens, with a list of their lines at the top. The game saves
// into FOLDER at the end, as the replay tool does: give it a copy.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "replay/arguments.h"
#include "replay/replay.h"
#include "state/jobs.h"
#include "state/road.h"
#include "state/story.h"

namespace {

using toolkit::Answer;

// The plots worth buying: the stones at the tens and the temples at 25, 50 and 75.
constexpr int kWantedPlots[] = {10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90};
// The temples, in the order the player reincarnates at them: a basic job first, then, where
// the upper jobs show, an upper one.
constexpr int kBasicTemple = 25;
constexpr int kUpperTemple = 75;
// More clicks than any game needs; a player that gets nowhere stops there.
constexpr int kMostClicks = 20000;

bool wanted(int metre) {
  return std::find(std::begin(kWantedPlots), std::end(kWantedPlots), metre) !=
         std::end(kWantedPlots);
}

int price(int metre) {
  return metre * 3 + 1;
}

// What the player chooses from: the game's state and the buttons it could press.
class Player {
 public:
  Player(const std::filesystem::path& folder, std::uint64_t seed)
      : game_(folder, seed, [this](const std::string& line) { seen_.push_back(line); }),
        seed_(seed) {}

  // Plays until the staff roll starts; false when it did not come within kMostClicks.
  bool play_through() {
    while (!rolled_ && clicks_ < kMostClicks) next();
    game_.finish(static_cast<int>(script_.size()));
    return rolled_;
  }

  // The script: the list of the milestones' lines, then the commands with their markers.
  std::string script() const {
    std::vector<std::string> head = {
        "# A whole game, from NEW GAME to the staff roll, as zandoria-player chose its clicks",
        "# with seed " + std::to_string(seed_) + ".",
        "# Each marker stands before the click that brings what it names; of the enemies, wins,",
        "# deaths, purchases, inns and warps only the first is marked. The markers' lines:"};
    std::size_t offset = head.size() + milestones_.size() + 1;
    for (const auto& [line, text] : milestones_) {
      head.push_back("#   line " + std::to_string(line + 1 + offset) + ": " + text);
    }
    head.emplace_back("");
    std::string out;
    for (const auto& l : head) out += l + "\n";
    for (const auto& l : script_) out += l + "\n";
    return out;
  }

 private:
  const state::tmy& my() { return game_.game_state().my; }
  int land(int metre) { return my().land.get(metre); }
  bool can(const std::string& name) { return game_.can_click(name); }

  // A comment in the script before the next click, listed at the top as well.
  void mark(const std::string& text) {
    milestones_.emplace_back(script_.size(), text);
    script_.push_back("# " + text);
  }

  // Presses the button; the answer is written only when the click asked a question.
  void click(const std::string& name, Answer answer = Answer::yes) {
    seen_.clear();
    script_.push_back("click " + name);
    int line = static_cast<int>(script_.size());
    game_.play({replay::Command::Kind::click, name, Answer::yes, line}, {answer});
    ++clicks_;
    for (const std::string& l : seen_) {
      if (l.starts_with("ask ")) {
        script_.push_back(answer == Answer::yes ? "answer yes" : "answer no");
      }
      if (l == "roll") rolled_ = true;
    }
  }

  bool saw(const std::string& prefix) const {
    return std::any_of(seen_.begin(), seen_.end(),
                       [&prefix](const std::string& l) { return l.starts_with(prefix); });
  }

  void next() {
    if (can("BitBtn3")) {
      mark("NEW GAME");
      click("BitBtn3", Answer::yes);
    } else if (can("ok_b")) {
      click("ok_b");
    } else if (can("Button14")) {
      at_temple();
    } else if (game_.game_state().in_battle != 0) {
      fight();
    } else {
      walk();
    }
    note_what_happened();
  }

  // Marks the click that brought the first enemy, win and death, each chapter and the staff
  // roll.
  void note_what_happened() {
    if (!met_ && saw("msg 敵があらわれた!!")) {
      met_ = true;
      after_mark("the first enemy");
    }
    if (!won_ && saw("msg 敵をたおした!")) {
      won_ = true;
      after_mark("the first fight won");
    }
    if (!died_ && saw("msg 死んでしまったぞ")) {
      died_ = true;
      after_mark("a death");
    }
    for (const std::string& l : seen_) {
      if (l.starts_with("story ")) after_mark("chapter " + l.substr(6));
    }
    if (rolled_) after_mark("the staff roll");
  }

  // A marker for what the last click brought: it goes before that click.
  void after_mark(const std::string& text) {
    std::size_t at = script_.size();
    while (at > 0 && !script_[at - 1].starts_with("click ")) --at;
    if (at > 0) --at;
    for (auto& [line, t] : milestones_) {
      if (line >= at) ++line;
    }
    milestones_.emplace_back(at, text);
    std::sort(milestones_.begin(), milestones_.end());
    script_.insert(script_.begin() + static_cast<std::ptrdiff_t>(at), "# " + text);
  }

  void fight() {
    const state::tmy& m = my();
    // Until the first death the player takes its chances; then it heals when low.
    if (died_ && m.hp * 3 <= m.max_hp && m.mp >= 2 && can("magic_b")) {
      click("magic_b");
    } else {
      click("ken_b");
    }
  }

  bool visited(int metre) const {
    return std::find(visited_temples_.begin(), visited_temples_.end(), metre) !=
           visited_temples_.end();
  }

  // The temple here has a job for the player, who holds the stones it costs.
  bool reincarnation_due() {
    const state::tmy& m = my();
    if (m.dist == kBasicTemple) return m.job == state::job::kNone && m.ten >= 1;
    if (m.dist == kUpperTemple) return m.job != state::job::kArthur && m.ten >= 2;
    return false;
  }

  void at_temple() {
    const state::tmy& m = my();
    if (reincarnation_due()) {
      if (m.dist == kBasicTemple) {
        mark("reincarnation into a basic job: ナイト");
        click("Button2", Answer::yes);
      } else {
        mark("reincarnation into an upper job: アーサー");
        click("Button13", Answer::yes);
      }
    }
    visited_temples_.push_back(m.dist);
    click("Button14");
  }

  // The furthest owned plot, where the warp goes.
  int furthest_owned() {
    for (int k = state::kLastClearedPlot; k >= 0; --k) {
      if (land(k) == state::owned) return k;
    }
    return 0;
  }

  void walk() {
    const state::tmy& m = my();
    int d = m.dist;
    bool temple_due = land(d) == state::temple && (!visited(d) || reincarnation_due());
    if (land(d) == state::lawless && wanted(d) && m.gold >= price(d)) {
      if (!bought_) mark("land bought");
      bought_ = true;
      if (d % 25 == 0) {
        mark("the temple at " + std::to_string(d) + " m found" + (visited(d) ? " again" : ""));
      }
      click("tochi_b", Answer::yes);
    } else if (temple_due) {
      mark("the temple at " + std::to_string(d) + " m opened");
      click("tochi_b");
    } else if (land(d) == state::owned && m.hp * 3 < m.max_hp * 2 && m.gold >= m.lv) {
      if (!rested_) mark("a night at an inn on owned land");
      rested_ = true;
      click("tochi_b");
    } else if (died_ && m.hp * 3 < m.max_hp && m.mp >= 2 && can("magic_b")) {
      click("magic_b");
    } else if (m.mp >= 5 && can("hatena_b") && furthest_owned() > d + 2) {
      if (!warped_) mark("the warp (the Extra outside a fight)");
      warped_ = true;
      click("hatena_b", Answer::yes);
    } else if (forward_ok(d)) {
      click("go_b");
    } else {
      click(can("back_b") ? "back_b" : "go_b");
    }
  }

  // Whether to step on: not past a wanted plot not yet bought, and not onto the end of the
  // road before the sixth chapter. Deaths only set the player back, so it fears no enemy.
  bool forward_ok(int d) {
    if (wanted(d) && land(d) == state::lawless) return false;
    return d + 1 < state::kRoadEnd || my().story >= state::kLastWinChapter;
  }

  std::vector<std::string> seen_;  // the transcript lines of the last click
  replay::Game game_;
  std::uint64_t seed_;
  std::vector<std::string> script_;
  std::vector<std::pair<std::size_t, std::string>> milestones_;  // script line, text
  std::vector<int> visited_temples_;
  int clicks_ = 0;
  bool rolled_ = false;
  bool met_ = false;
  bool won_ = false;
  bool died_ = false;
  bool bought_ = false;
  bool rested_ = false;
  bool warped_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<replay::Arguments> args =
      replay::parse_arguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!args) {
    std::cerr << "usage: zandoria-player FOLDER --seed N SCRIPT\n";
    return 2;
  }
  std::string script;
  bool done = false;
  try {
    Player player(args->folder, args->seed);
    done = player.play_through();
    script = player.script();
  } catch (const replay::ScriptError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::ofstream out(args->script, std::ios::binary);
  out << script;
  if (!out) {
    std::cerr << "cannot write " << args->script.string() << "\n";
    return 1;
  }
  if (!done) {
    std::cerr << "no staff roll within " << kMostClicks << " clicks\n";
    return 1;
  }
  return 0;
}
