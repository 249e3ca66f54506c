#pragma once
// A game on the road: started from a new game's record, with helpers that read the tape as
// the walk and its events made it, leaving out the status panel's own redrawing.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "window/game_fixture.h"

namespace testing_road {

using Tape = std::vector<std::string>;

class RoadTest : public testing_game::GameTest {
 protected:
  void SetUp() override { start_with(fresh_record()); }
  void TearDown() override { EXPECT_EQ(fake.random.remaining(), 0u) << "draws not made"; }

  // The draws the step will make, as (bound, value) pairs in order.
  void draws(std::initializer_list<std::pair<int, int>> script) {
    for (auto [bound, value] : script) fake.random.expect(bound, value);
  }

  // The tape without the status panel's texts, colours, icons and gauge.
  Tape walk_tape() const {
    static const char* const kPanel[] = {"state_l.", "e_state_l.",   "rank_l.",   "gold_l.",
                                         "ten_l.",   "hp_l.",        "house_cg.", "muhou_cg.",
                                         "ten_cg.",  "tochi_b.text", "magic_b.",  "hatena_b."};
    Tape out;
    for (const std::string& e : fake.tape.events()) {
      bool panel = false;
      for (const char* prefix : kPanel) panel = panel || e.starts_with(prefix);
      if (!panel) out.push_back(e);
    }
    return out;
  }

  // The texts the message line typed in full, in order.
  Tape typed() const {
    Tape out;
    std::string last;
    for (const std::string& e : fake.tape.events()) {
      if (e.starts_with("moji_l.text ")) last = e.substr(12);
      if (e == "pause 500") out.push_back(last);
    }
    return out;
  }

  Tape sounds() const { return fake.tape.matching("se "); }
  Tape pictures() const { return fake.tape.matching("bak.load "); }
  headless::Canvas& cg_canvas() { return main_window().picture("cg").fake_canvas(); }
  state::GameState& game() { return app.game(); }
};

}  // namespace testing_road
