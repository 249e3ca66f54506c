#pragma once
// A started game with a fighter in front of an enemy, set up as the step event leaves it, and
// a short reading of the tape: sounds, typed messages, flashes, pictures and buttons.

#include <string>
#include <vector>

#include "window/game_fixture.h"

namespace testing_game {

class FightTest : public GameTest {
 protected:
  void SetUp() override {
    start_with(fighter());
    form1().set_story_opener([this](int n) {
      fake.tape.add("story " + std::to_string(n));
      return true;
    });
  }

  // Level 5, 30 of 30 HP, 4 of 9 MP, 100 円 at metre 30 on lawless land, job 0.
  static state::tmy fighter() {
    state::tmy my = fresh_record();
    my.lv = 5;
    my.max_hp = 30;
    my.hp = 30;
    my.max_mp = 9;
    my.mp = 4;
    my.gold = 100;
    my.dist = 30;
    my.magic = 1;
    return my;
  }

  // The enemy of the step event: battle mode, the enemy's values, the walking buttons hidden.
  void meet(std::int32_t lv, std::int32_t hp, std::int32_t enemy_no = 0) {
    state::GameState& game = app.game();
    game.in_battle = 1;
    game.enemy_no = enemy_no;
    game.enemy = {sjis::from_utf8("スライム"), lv, 3 * lv + 3, hp};
    for (const char* name : {"go_b", "back_b", "tochi_b"}) button(name).set_visible(false);
    fake.tape.clear();
  }
  state::tenemy& enemy() { return app.game().enemy; }
  bool in_battle() { return app.game().in_battle == 1; }

 public:
  // Scripted draws, chained: draw(10, 8).draw(3, 0).
  // The next random draw must be below(bound) and gives value.
  FightTest& draw(std::int32_t bound, std::int32_t value) {
    fake.random.expect(bound, value);
    return *this;
  }
  // The eight draws of the slash, every stroke to its base point.
  FightTest& slash() {
    for (int i = 0; i < 8; ++i) draw(20, 0);
    return *this;
  }
  // The enemy's blow: its strength draw and its kind (0 critical, 1 to 3 miss, else a hit).
  FightTest& enemy_blow(std::int32_t strength, std::int32_t kind) {
    return draw(3, strength).draw(31, kind);
  }

 protected:
  void click(const std::string& name) {
    button(name).click();
    fake.random.finish();
  }

  // The tape in short: "se FILE", "msg TEXT" (at each typed message's hold), "flash_cg",
  // "line COLOUR xN" (the message line's blinks), "pic FILE", "cg.clear", "show NAME",
  // "ask TEXT" and "story N".
  std::vector<std::string> summary() const {
    std::vector<std::string> out;
    std::string line_text;
    int blinks = 0;
    std::string blink_colour;
    auto end_blinks = [&] {
      if (blinks > 0) out.push_back("line " + blink_colour + " x" + std::to_string(blinks));
      blinks = 0;
    };
    for (const std::string& e : fake.tape.events()) {
      if (e.starts_with("moji_l.color ")) {
        std::string colour = e.substr(13);
        if (colour == "0xFFFFFF") continue;
        if (blinks > 0 && colour != blink_colour) end_blinks();
        blink_colour = colour;
        ++blinks;
        continue;
      }
      if (e == "Form1.repaint" || e == "pause 10") continue;
      end_blinks();
      if (e.starts_with("moji_l.text ")) {
        line_text = e.substr(12);
      } else if (e == "pause 500") {
        out.push_back("msg " + line_text);
      } else if (e == "cg_bak.color 0x0000FF") {
        out.push_back("flash_cg");
      } else if (e.starts_with("bak.load ")) {
        out.push_back("pic " + e.substr(9));
      } else if (e.starts_with("confirm ")) {
        out.push_back("ask " + e.substr(8));
      } else if (e.starts_with("se ") || e.starts_with("story ") || e == "cg.clear") {
        out.push_back(e);
      } else if (e == "go_b.show" || e == "back_b.show" || e == "tochi_b.show") {
        out.push_back("show " + e.substr(0, e.find('.')));
      }
    }
    end_blinks();
    return out;
  }
};

}  // namespace testing_game
