#include "soak/button_rules.h"

#include "state/jobs.h"
#include "state/story.h"

namespace soak {
namespace {

const std::set<std::string> kBasicJobs = {"Button2", "bb",      "Button4",
                                          "Button6", "Button7", "Button8"};
const std::set<std::string> kUpperJobs = {"Button13", "Button10", "Button11",
                                          "Button5",  "Button9",  "Button12"};
// The reincarnation box offers the upper jobs from this metre on.
constexpr std::int32_t kUpperJobsFrom = 70;
// ... and the special job once the job levels 1 to 12 add up to this.
constexpr std::int32_t kSpecialJobLevels = 60;
// The magic button shows from this MP maximum on, the Extra button from the next.
constexpr std::int32_t kMagicMp = 3;
constexpr std::int32_t kExtraMp = 5;

std::string joined(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

// The magic and Extra buttons follow the MP maximum alone, in and out of fights.
void add_spells(Rule& rule, const state::tmy& my) {
  for (auto [name, from] : {std::pair{"magic_b", kMagicMp}, std::pair{"hatena_b", kExtraMp}}) {
    if (my.max_mp >= from) {
      rule.allowed.insert(name);
      rule.required.insert(name);
    }
  }
}

}  // namespace

const char* name_of(State state) {
  switch (state) {
    case State::title:
      return "title screen";
    case State::walking:
      return "walking";
    case State::fight:
      return "in a fight";
    case State::job_box:
      return "reincarnation box open";
    case State::story:
      return "story window";
    case State::staff_roll:
      return "staff roll";
    case State::closed:
      return "closed";
  }
  return "?";
}

State state_of(replay::Session& session) {
  game::Application& app = session.app();
  window::TForm1& form1 = app.form1();
  story::TForm2& form2 = app.form2();
  if (!form1.form.visible() && !form2.form.visible()) return State::closed;
  if (form2.form.visible()) {
    return form2.roll_tick > 0 || form2.Timer1.enabled() ? State::staff_roll : State::story;
  }
  if (form1.start_box.visible()) return State::title;
  if (form1.job_box.visible()) return State::job_box;
  return app.game().in_battle == 1 ? State::fight : State::walking;
}

std::int32_t job_levels_1_to_12(const state::tmy& my) {
  std::int32_t sum = 0;
  for (int job = 1; job <= 12; ++job) sum += my.job_lv.get(job);
  return sum;
}

// The rules, state by state:
// - title screen: "COUTINUE" and "NEW GAME", both always;
// - walking: "すすむ", "もどる", "剣" and the land button ("もどる" may be hidden at the start
//   of the road), the magic and Extra buttons by the MP maximum; after the final chapter
//   neither the walking buttons, the sword nor the land button;
// - in a fight: "剣" always, the magic and Extra buttons by the MP maximum, nothing else;
// - reincarnation box open: "戻る" and the six basic jobs always, the six upper jobs when the
//   box opened at metre 70 or beyond, the special job when the job levels 1 to 12 added up to
//   60 or more as it opened; nothing under the box;
// - story window: "OK" once a text stands, and nothing of the hidden main window;
// - staff roll: nothing at all: the player can only close the window.
Rule rule_for(State state, replay::Session& session, const Memory& memory) {
  const state::tmy& my = session.app().game().my;
  Rule rule;
  switch (state) {
    case State::title:
      rule.allowed = rule.required = {"BitBtn2", "BitBtn3"};
      break;
    case State::walking:
      if (!memory.final_chapter) {
        rule.allowed = {"go_b", "back_b", "ken_b", "tochi_b"};
        rule.required = {"go_b", "ken_b", "tochi_b"};
      }
      add_spells(rule, my);
      break;
    case State::fight:
      rule.allowed = rule.required = {"ken_b"};
      add_spells(rule, my);
      break;
    case State::job_box:
      rule.allowed = kBasicJobs;
      rule.allowed.insert("Button14");
      rule.required = rule.allowed;
      if (my.dist >= kUpperJobsFrom) {
        rule.allowed.insert(kUpperJobs.begin(), kUpperJobs.end());
        rule.required.insert(kUpperJobs.begin(), kUpperJobs.end());
      }
      if (memory.job_levels_at_opening >= kSpecialJobLevels) {
        rule.allowed.insert("job_ex_b");
        rule.required.insert("job_ex_b");
      }
      break;
    case State::story:
      rule.allowed = rule.required = {"ok_b"};
      break;
    case State::staff_roll:
    case State::closed:
      break;
  }
  return rule;
}

std::optional<std::string> check(replay::Session& session, const Memory& memory) {
  game::Application& app = session.app();
  window::TForm1& form1 = app.form1();
  const std::uint8_t in_battle = app.game().in_battle;
  if (in_battle > 1) return "in_battle is " + std::to_string(in_battle);

  State state = state_of(session);
  if (form1.form.visible() && app.form2().form.visible()) {
    return std::string("both windows are shown");
  }
  if (state == State::closed) return std::string("neither window is shown");

  // The walking buttons, whatever covers them: hidden in a fight, shown outside one ("もどる"
  // may be hidden at the start of the road) until the final chapter.
  const bool fighting = in_battle == 1;
  for (auto [name, b] : {std::pair{"go_b", &form1.go_b}, std::pair{"back_b", &form1.back_b},
                         std::pair{"tochi_b", &form1.tochi_b}}) {
    bool may_hide = b == &form1.back_b || memory.final_chapter;
    if (fighting && b->visible()) return std::string(name) + " is shown in a fight";
    if (!fighting && !b->visible() && !may_hide) {
      return std::string(name) + " is hidden outside a fight";
    }
  }

  if (state == State::job_box && memory.land_at_opening != state::temple) {
    return "the reincarnation box opened on a plot of kind " +
           std::to_string(memory.land_at_opening);
  }

  Rule rule = rule_for(state, session, memory);
  std::set<std::string> reachable;
  for (headless::Button* b : session.buttons()) {
    if (session.reachable(*b)) reachable.insert(b->name());
  }
  std::set<std::string> forbidden, missing;
  for (const std::string& n : reachable) {
    if (!rule.allowed.count(n)) forbidden.insert(n);
  }
  for (const std::string& n : rule.required) {
    if (!reachable.count(n)) missing.insert(n);
  }
  if (forbidden.empty() && missing.empty()) return std::nullopt;
  std::string what = std::string(name_of(state)) + ":";
  if (!forbidden.empty()) what += " may not press " + joined(forbidden) + ";";
  if (!missing.empty()) what += " cannot press " + joined(missing) + ";";
  return what + " reachable: " + joined(reachable);
}

}  // namespace soak
