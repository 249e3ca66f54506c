#include <gtest/gtest.h>

#include <vector>

#include "window/game_fixture.h"

namespace {

using testing_game::GameTest;

// The 10 ms timer of a started game, ticked by hand.
class IdleRefresh : public GameTest {
 protected:
  void SetUp() override { start_with(fresh_record()); }
  // The main window's refresh timer, the first one made.
  headless::Timer& timer() { return *fake.ui.timers().front(); }
  // Ticks until the timer stops (at most 20 times); gives the ticks that ran.
  int ticks_until_asleep() {
    int before = timer().ticks();
    for (int i = 0; i < 20 && timer().enabled(); ++i) timer().tick();
    return timer().ticks() - before;
  }
  void fall_asleep() {
    ticks_until_asleep();
    ASSERT_FALSE(timer().enabled());
  }
};

TEST_F(IdleRefresh, ATickThatChangesNothingStopsTheTimerAndDrawsNothing) {
  EXPECT_TRUE(timer().enabled());
  timer().tick();  // the first refresh shows the record
  EXPECT_TRUE(timer().enabled());
  fake.tape.clear();
  timer().tick();
  EXPECT_FALSE(timer().enabled());
  EXPECT_EQ(fake.tape.events(), std::vector<std::string>{"timer 10 off"});
  timer().tick();  // asleep: nothing runs
  EXPECT_EQ(timer().ticks(), 2);
}

TEST_F(IdleRefresh, EveryInputBoxAndTimerWakesIt) {
  const std::vector<std::pair<const char*, std::function<void()>>> wakes = {
      {"click", [this] { button("BitBtn2").click(); }},
      {"click of a button without handler", [this] { button("tochi_b").click(); }},
      {"confirmation",
       [this] {
         fake.ui.answer(toolkit::Answer::no);
         fake.ui.confirm("?");
       }},
      {"message box", [this] { fake.ui.message_box("!"); }},
      {"error box", [this] { fake.ui.error_box("!"); }},
      {"another timer's tick",
       [this] {
         fake.ui.make_timer(100, true, [] {});
         fake.ui.timers().back()->tick();
       }},
      {"close box", [this] { fake.ui.window("Form2").close(); }},
  };
  for (const auto& [what, wake] : wakes) {
    fall_asleep();
    wake();
    EXPECT_TRUE(timer().enabled()) << what;
  }
}

TEST_F(IdleRefresh, AChangeMadeAfterAWakeShowsAtTheNextTick) {
  fall_asleep();
  button("tochi_b").click();  // stands for any handler that changes the record
  my().gold = 77;
  timer().tick();
  EXPECT_EQ(text("gold_l"), "GOLD:77円");
  EXPECT_EQ(ticks_until_asleep(), 1);
}

// Values left for the refresh to cap, and a higher maximum the bar takes one refresh late, keep
// the timer running until they are shown as they end up.
TEST_F(IdleRefresh, CapsAndTheBarsMaximumTakeEffectBeforeItSleeps) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int ticks;  // until asleep, the last one changing nothing
    const char* state_hp;
  };
  const Case cases[] = {
      {"hp above the maximum", [this] { my().hp = 15; }, 3, "HP:10/10"},
      {"mp above the maximum", [this] { my().mp = 9; }, 3, "HP:10/10"},
      {"job level above 5", [this] { my().job_lv.set(my().job, 7); }, 3, "HP:10/10"},
      {"hp and its maximum raised", [this] { my().hp = my().max_hp = 20; }, 3, "HP:20/20"},
      {"points below 0", [this] { my().point = -3; }, 2, "HP:20/20"},
  };
  for (const Case& c : cases) {
    fall_asleep();
    button("tochi_b").click();
    c.change();
    EXPECT_EQ(ticks_until_asleep(), c.ticks) << c.what;
    EXPECT_NE(text("state_l").find(c.state_hp), std::string::npos) << c.what;
  }
  EXPECT_EQ(my().mp, 2);
  EXPECT_EQ(my().job_lv.get(my().job), 5);
  EXPECT_EQ(main_window().gauge("hp_l").progress(), 20);
  EXPECT_EQ(main_window().gauge("hp_l").max_value(), 20);
  EXPECT_EQ(my().point, 0);
}

TEST_F(IdleRefresh, TheMirroredMessageLineCountsAsAChange) {
  main_window().group("job_box").set_visible(true);
  fall_asleep();
  button("tochi_b").click();
  label("moji_l").set_text(sjis::from_utf8("転生します"));
  EXPECT_EQ(ticks_until_asleep(), 2);
  EXPECT_EQ(text("moji_l2"), "転生します");
}

TEST_F(IdleRefresh, ItTicksOnInsideABoxAndSleepsThere) {
  fall_asleep();
  int ticks_inside = 0;
  fake.ui.while_asking = [&] {
    my().gold = 5;
    ticks_inside = ticks_until_asleep();
  };
  fake.ui.answer(toolkit::Answer::yes);
  fake.ui.confirm("?");
  EXPECT_EQ(ticks_inside, 2);
  EXPECT_EQ(text("gold_l"), "GOLD:5円");
  EXPECT_TRUE(timer().enabled()) << "the handler goes on after the answer";
}

TEST_F(IdleRefresh, WithoutSleepingItTicksOnForever) {
  form1().sleep_when_idle = false;
  for (int i = 0; i < 5; ++i) timer().tick();
  EXPECT_TRUE(timer().enabled());
  EXPECT_EQ(timer().ticks(), 5);
}

}  // namespace
