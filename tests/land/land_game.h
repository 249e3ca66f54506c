#pragma once
// A started game with every job named, for the land button and the reincarnation box, and a
// short view of its tape: sounds, questions, typed messages and texts set at once, and the
// controls the land handlers show or hide.

#include <string>
#include <vector>

#include "window/game_fixture.h"

namespace testing_game {

class LandGame : public GameTest {
 protected:
  void SetUp() override {
    folder.write("dat/my.dat", state::write_save(fresh_record()));
    folder.write("dat/name.dat", sjis::from_utf8("スライム\r\n"));
    folder.write("dat/job.dat", sjis::from_utf8(kJobNames));
    folder.write("dat/staff.dat", "end\r\n");
    start();
    click("BitBtn2");
  }

  // A new game standing on metre dist, which is lawless, with 1000 円; the window as the
  // next refresh shows it, the reincarnation box closed.
  void start_at(std::int32_t dist) {
    my() = fresh_record();
    my().dist = dist;
    my().land.set(dist, state::lawless);
    my().gold = 1000;
    main_window().group("job_box").set_visible(false);
    label("moji_l").set_text(sjis::from_utf8("どうする？"));
    fake.ui.clear_answers();
    tick();
    fake.tape.clear();
  }

  // One tick of the window's timers, as between two clicks.
  void tick() {
    for (const auto& timer : fake.ui.timers()) timer->tick();
  }

  void click(const std::string& name) { button(name).click(); }
  std::string caption(const std::string& name) { return sjis::to_utf8(button(name).text()); }
  bool shown(const std::string& name) { return main_window().control(name).showing(); }

  // What the player sees and hears, in order: "se", "confirm", "typed TEXT" for a typed
  // message, "moji_l.text TEXT" for a text set at once, and the land and box controls.
  std::vector<std::string> seen() const {
    static const char* const kKept[] = {"se ",       "confirm ", "house_cg.",
                                        "muhou_cg.", "ten_cg.",  "tochi_b.text",
                                        "job_box.",  "job_b.",   "job_ex_b."};
    const std::vector<std::string>& events = fake.tape.events();
    std::vector<std::string> out;
    std::string last_text;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const std::string& e = events[i];
      if (e.starts_with("moji_l.text ")) {
        last_text = e.substr(12);
        bool typing = i + 1 < events.size() && events[i + 1] == "Form1.repaint";
        if (!typing) out.push_back(e);
      } else if (e == "pause 500") {
        out.push_back("typed " + last_text);
      } else {
        for (const char* prefix : kKept) {
          if (e.starts_with(prefix)) out.push_back(e);
        }
      }
    }
    return out;
  }

  static constexpr const char* kJobNames =
      "旅人\r\nナイト\r\nシスター\r\n盗賊\r\n拳法家\r\nウィザードリィ\r\n野生児\r\n"
      "アーサー\r\nエンジェル\r\n影\r\n拳を極めし者\r\nネクロマンサー\r\nＴＯＲＡ\r\n"
      "ｻﾞﾝﾄﾞﾘｱ\r\n";
};

}  // namespace testing_game
