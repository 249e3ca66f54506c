/*
 * Checks what a single step on the road does, by scripting the random draws and reading the
 * results. Each test sets the player's record and the land, queues the draws in the order the step
 * makes them, calls step_event, then compares the game state with the tape of pictures, sounds and
 * typed texts. The first draw, out of 50, picks the event, and the distance, land and job decide
 * which draws follow. A queued draw that is not made fails the test at teardown. Tests that loop
 * over cases clear the tape for each, since its readers go through the whole tape.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "road/road_fixture.h"

namespace {

using testing_road::RoadTest;
using testing_road::Tape;

class StepEvent : public RoadTest {
 protected:
  // Replaces the whole entry, so fields other than the name take their defaults. The name is
  // stored as Shift-JIS, which is why tests convert it back before comparing.
  void name_enemy(std::int32_t no, const char* name) {
    game().enemies.set(no, state::tenemy{.name = sjis::from_utf8(name)});
  }
  bool walking_buttons_shown() {
    return button("go_b").visible() && button("back_b").visible() && button("tochi_b").visible();
  }
  // Called before a step so that finding the buttons hidden afterwards proves the step hid them.
  void show_walking_buttons() {
    for (const char* name : {"go_b", "back_b", "tochi_b"}) button(name).set_visible(true);
  }
};

TEST_F(StepEvent, TheRollChoosesTheEvent) {
  struct Case {
    int r;
    // The lists are brace-initialised in place, so their pairs live as long as the cases array; a
    // list assigned later from a temporary would dangle.
    std::initializer_list<std::pair<int, int>> more;  // the event's own draws
    Tape pictures;
  };
  // The rolls sit at the edges of each range: 0 to 8 an enemy, 9 and 10 the trap, 11 to 13 and 14
  // to 15 the two drugs, 16 the curse, 18 gold, 19 the visitor, and 17 and 20 to 49 nothing. The
  // trap draws 0 of 5, which escapes it, so no draw for the length of the fall follows.
  const Case cases[] = {
      {0, {{3, 0}}, {"bak.load e0.bmp"}},
      {8, {{3, 0}}, {"bak.load e0.bmp"}},
      {9, {{5, 0}}, {"bak.load otosi.bmp"}},
      {10, {{5, 0}}, {"bak.load otosi.bmp"}},
      {11, {}, {"bak.load drug2.bmp"}},
      {13, {}, {"bak.load drug2.bmp"}},
      {14, {}, {"bak.load drug.bmp"}},
      {15, {}, {"bak.load drug.bmp"}},
      {16, {}, {"bak.load noroi.bmp"}},
      {17, {}, {}},
      {18, {}, {"bak.load money.bmp"}},
      {19, {}, {"bak.load ufo.bmp"}},
      {20, {}, {}},
      {49, {}, {}},
  };
  // The enemy's draw is bounded by the distance divided by ten: 35 metres gives the bound 3 in the
  // cases above.
  my().dist = 35;
  name_enemy(0, "スライム");
  for (const Case& c : cases) {
    game().in_battle = 0;
    fake.tape.clear();
    draws({{50, c.r}});
    for (auto d : c.more) fake.random.expect(d.first, d.second);
    form1().step_event();
    EXPECT_EQ(pictures(), c.pictures) << c.r;
    EXPECT_EQ(fake.random.remaining(), 0u) << c.r;
  }
}

TEST_F(StepEvent, EnemyAppearsWithItsValuesAndTheWalkingButtonsHidden) {
  my().lv = 7;
  my().dist = 35;
  name_enemy(2, "ゴブリン");
  show_walking_buttons();
  label("moji_l").set_text("");
  fake.tape.clear();
  draws({{50, 4}, {3, 2}});
  form1().step_event();
  EXPECT_EQ(game().in_battle, 1);
  EXPECT_EQ(game().enemy_no, 2);
  EXPECT_EQ(sjis::to_utf8(game().enemy.name), "ゴブリン");
  EXPECT_EQ(game().enemy.lv, 5);  // 7 div 3 + 2 + 1
  EXPECT_EQ(game().enemy.max_hp, 18);
  EXPECT_EQ(game().enemy.hp, 18);
  EXPECT_EQ(typed(), Tape{"敵があらわれた!!"});
  EXPECT_EQ(sounds(), Tape{"se enemy.wav"});
  // The picture is loaded and stretched onto the visible canvas before the buttons go, and hiding
  // them is the last thing the step does.
  const Tape last = {"bak.load e2.bmp", "cg: copy_rect 0,0,100,100 <- bak 0,0,10,10", "go_b.hide",
                     "back_b.hide", "tochi_b.hide"};
  Tape tape = walk_tape();
  EXPECT_EQ(Tape(tape.end() - 5, tape.end()), last);
  form1().refresh_status();
  EXPECT_EQ(text("e_state_l"), "ゴブリン\rLV:5");
}

TEST_F(StepEvent, MetresOneToNineteenAlwaysMeetTheFirstEnemy) {
  // Below 10 metres the first draw is below 0, from 10 below 1: always 0 either way.
  for (std::int32_t dist : {1, 9, 10, 19}) {
    my().dist = dist;
    // On lawless land there is no extra quiet roll, so the second draw is already the enemy's
    // number.
    my().land.set(dist, state::lawless);
    draws({{50, 0}, {dist / 10, 0}});
    form1().step_event();
    EXPECT_EQ(game().enemy_no, 0) << dist;
    EXPECT_EQ(sjis::to_utf8(game().enemy.name), "スライム");
  }
}

TEST_F(StepEvent, UnnamedEntriesAreDrawnAgainAmongTheFirstHundred) {
  my().dist = 95;
  name_enemy(40, "ドラゴン");
  // At 95 metres the first pick is below 9. Entry 8 has no name, so the pick is repeated with the
  // bound 100: 99 and 3 are unnamed too, and 40 ends the search.
  draws({{50, 0}, {9, 8}, {100, 99}, {100, 3}, {100, 40}});
  form1().step_event();
  EXPECT_EQ(game().enemy_no, 40);
  EXPECT_EQ(pictures(), Tape{"bak.load e40.bmp"});
}

// Without a name among the entries 0 to 99 no fight can be fought: the roll stays quiet
// rather than drawing for ever or leaving a fight without an opponent.
TEST_F(StepEvent, NoNamedEnemyMeansNoEnemy) {
  name_enemy(0, "");
  // A name beyond entry 99 does not count, as the redraws could never reach it.
  name_enemy(150, "まおう");
  show_walking_buttons();
  my().dist = 60;
  fake.tape.clear();
  draws({{50, 0}});
  form1().step_event();
  my().land.set(61, state::owned);
  my().dist = 61;
  // Owned land makes its extra roll first. The 1 lets the enemy through, and only then does the
  // lack of names end the step quietly.
  draws({{50, 5}, {3, 1}});
  form1().step_event();
  EXPECT_EQ(game().in_battle, 0);
  EXPECT_TRUE(walking_buttons_shown());
  EXPECT_TRUE(sounds().empty());
  EXPECT_TRUE(typed().empty());
  EXPECT_TRUE(pictures().empty());
}

TEST_F(StepEvent, OnOwnedLandAndTemplesOneEnemyRollInThreeIsQuiet) {
  for (auto kind : {state::owned, state::temple}) {
    my().dist = 20;
    my().land.set(20, kind);
    game().in_battle = 0;
    fake.tape.clear();
    // The draw of 3 is the land's own roll, and 0 keeps the step quiet. Below, a 2 lets the enemy
    // come, and its number is then drawn under 20 / 10 = 2.
    draws({{50, 3}, {3, 0}});
    form1().step_event();
    EXPECT_EQ(game().in_battle, 0);
    EXPECT_TRUE(sounds().empty());
    draws({{50, 3}, {3, 2}, {2, 0}});
    form1().step_event();
    EXPECT_EQ(game().in_battle, 1);
    // The visitor comes without the extra roll.
    game().in_battle = 0;
    draws({{50, 19}});
    form1().step_event();
    EXPECT_EQ(game().enemy_no, 99);
  }
}

TEST_F(StepEvent, TheVisitorIsOneLevelAboveThePlayer) {
  my().lv = 7;
  show_walking_buttons();
  fake.tape.clear();
  draws({{50, 19}});
  form1().step_event();
  EXPECT_EQ(game().in_battle, 1);
  EXPECT_EQ(game().enemy_no, 99);
  EXPECT_EQ(sjis::to_utf8(game().enemy.name), "Ｍｒ．ｕｆｏ");
  // Level 7 + 1 = 8, and the HP follow the same pattern as other enemies: 8 * 3 + 3 = 27, as level
  // 5 gives 18.
  EXPECT_EQ(game().enemy.lv, 8);
  EXPECT_EQ(game().enemy.max_hp, 27);
  EXPECT_EQ(game().enemy.hp, 27);
  EXPECT_EQ(typed(), Tape{"Ｍｒ．ｕｆｏがアラワレタ!!"});
  EXPECT_EQ(sounds(), Tape{"se enemy.wav"});
  EXPECT_EQ(pictures(), Tape{"bak.load ufo.bmp"});
  EXPECT_FALSE(button("go_b").visible() || button("back_b").visible() ||
               button("tochi_b").visible());
}

// The picture area shows black, and the fight can still be fought.
TEST_F(StepEvent, AMissingPictureLeavesTheAreaBlackAndTheEventGoesOn) {
  fake.ui.options.files_must_exist = true;
  my().dist = 35;
  show_walking_buttons();
  fake.tape.clear();
  draws({{50, 0}, {3, 0}});
  form1().step_event();
  EXPECT_EQ(game().in_battle, 1);
  EXPECT_EQ(game().enemy.max_hp, 6);
  EXPECT_FALSE(button("go_b").visible());
  const Tape black = {"bak.load failed e0.bmp", "bak: brush 0x000000", "bak: pen 0x000000",
                      "bak: rectangle 0,0,10,10", "cg: copy_rect 0,0,100,100 <- bak 0,0,10,10"};
  Tape tape = walk_tape();
  // The last three events are the buttons being hidden, so the five before them are the failed
  // load, the black fill and the copy to the visible canvas.
  EXPECT_EQ(Tape(tape.end() - 8, tape.end() - 3), black);
}

TEST_F(StepEvent, TrapFallThrowsBackAndNeverBelowTheFirstMetre) {
  struct Case {
    std::int32_t dist, fall, after;
    const char* told;
  };
  // The new distance is the old one less the fall, but at least 1: 5 - 12 gives 1, 50 - 19 gives
  // 31. In the last case the plain subtraction would overflow 32 bits, and the result must still
  // be 1.
  const Case cases[] = {
      {5, 12, 1, "12m 戻されてしまった!"},
      {50, 0, 50, "0m 戻されてしまった!"},
      {50, 19, 31, "19m 戻されてしまった!"},
      {std::numeric_limits<std::int32_t>::min() + 1, 19, 1, "19m 戻されてしまった!"}};
  for (const Case& c : cases) {
    my().dist = c.dist;
    fake.tape.clear();
    draws({{50, 9}, {5, 1}, {20, c.fall}});
    form1().step_event();
    EXPECT_EQ(my().dist, c.after) << c.dist;
    // The cry during the fall is missing here because typed() takes a text only at a pause of 500,
    // and the fall ends with a pause of 400.
    EXPECT_EQ(typed(), (Tape{"落とし穴だ!!", c.told}));
    EXPECT_EQ(sounds(), Tape{"se 1.wav"});
  }
}

TEST_F(StepEvent, TheFallSlidesThePictureUpThirteenTimes) {
  draws({{50, 10}, {5, 4}, {20, 3}});
  my().dist = 40;
  fake.tape.clear();
  form1().step_event();
  Tape fall = {"se 1.wav", "moji_l.text ヒューン！！"};
  // Each pass copies the visible canvas onto itself 10 higher, so 13 passes move it 130, more than
  // its height of 100.
  for (int i = 0; i < 13; ++i) {
    fall.insert(fall.end(),
                {"cg: copy_rect 0,-10,100,90 <- cg 0,0,100,100", "Form1.repaint", "pause 10"});
  }
  fall.push_back("pause 400");
  Tape tape = walk_tape();
  auto start = std::find(tape.begin(), tape.end(), "se 1.wav");
  ASSERT_NE(start, tape.end());
  EXPECT_EQ(Tape(start, start + fall.size()), fall);
}

TEST_F(StepEvent, TheTrapIsEscapedOnADrawOfNoughtAndAlwaysByTheWildChild) {
  // The job 6 escapes on draws that would drop others, yet the draw out of 5 is still made and
  // must be queued.
  const std::pair<std::int32_t, int> cases[] = {{0, 0}, {6, 1}, {6, 4}};
  for (auto [job, roll] : cases) {
    my().job = job;
    my().dist = 30;
    fake.tape.clear();
    draws({{50, 9}, {5, roll}});
    form1().step_event();
    EXPECT_EQ(my().dist, 30);
    EXPECT_EQ(typed(), (Tape{"落とし穴だ!!", "・・・すぐに避けたので落ちなかった。"}));
    EXPECT_EQ(pictures(), Tape{"bak.load otosi.bmp"});
    EXPECT_TRUE(sounds().empty());
  }
}

TEST_F(StepEvent, FindsRaiseTheirValueWithoutACap) {
  struct Case {
    int r;
    const char* picture;
    Tape told;
    const char* sound;
    std::int32_t hp, mp, gold;
  };
  // The second text repeats the first and adds a line after a carriage return, since the message
  // grows in place and is typed in full twice.
  const Case cases[] = {
      {11,
       "drug2.bmp",
       {"ブルードラッグ発見", "ブルードラッグ発見\rHPが10回復"},
       "drug.wav",
       20,
       2,
       0},
      {14,
       "drug.bmp",
       {"レッドドラッグ発見", "レッドドラッグ発見\rMPが5回復"},
       "drug.wav",
       10,
       7,
       0},
      {18, "money.bmp", {"砂金を発見!!", "砂金を発見!!\rお金100円発見!!"}, "gold.wav", 10, 2, 100},
  };
  for (const Case& c : cases) {
    my().hp = 10;
    my().mp = 2;
    my().gold = 0;
    fake.tape.clear();
    draws({{50, c.r}});
    form1().step_event();
    EXPECT_EQ(pictures(), Tape{std::string("bak.load ") + c.picture});
    EXPECT_EQ(typed(), c.told);
    EXPECT_EQ(sounds(), Tape{std::string("se ") + c.sound});
    EXPECT_EQ(my().hp, c.hp) << c.r;
    EXPECT_EQ(my().mp, c.mp) << c.r;
    EXPECT_EQ(my().gold, c.gold) << c.r;
  }
}

TEST_F(StepEvent, ADrugAtFullHpShowsAboveTheMaximumUntilTheRefreshCapsIt) {
  draws({{50, 12}});
  form1().step_event();
  EXPECT_EQ(my().hp, 20);
  form1().refresh_status();
  // The label is written before the HP are cut to the maximum, so this one refresh still shows
  // 20/10 while the record already holds 10.
  EXPECT_TRUE(text("state_l").find("HP:20/10") != std::string::npos);
  EXPECT_EQ(my().hp, 10);
}

TEST_F(StepEvent, TheCurseKeepsTheLargerHalf) {
  // Half is rounded up: 11 becomes 6 and 1 stays 1, so the curse alone never brings a positive
  // value to 0.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1}, {11, 6}, {10, 5}, {0, 0}, {2, 1}};
  my().max_hp = 20;
  my().max_mp = 20;
  for (auto [before, after] : cases) {
    my().hp = before;
    my().mp = before;
    fake.tape.clear();
    draws({{50, 16}});
    form1().step_event();
    EXPECT_EQ(my().hp, after) << before;
    EXPECT_EQ(my().mp, after) << before;
    EXPECT_EQ(typed(), (Tape{"ムンドゥグルの呪いだ!!",
                             "ムンドゥグルの呪いだ!!\rHPとMPが半分になってしまった!!"}));
    EXPECT_EQ(sounds(), Tape{"se noroi.wav"});
  }
}

TEST_F(StepEvent, QuietStepsOfTheThiefAndTheAngel) {
  struct Case {
    std::int32_t job;
    std::initializer_list<std::pair<int, int>> more;
    std::int32_t hp, mp;
    Tape pictures;
  };
  // The roll of 35 is quiet for most jobs. Job 3 draws once more out of 8, where 0 finds the HP
  // drug, 1 the MP drug and the rest nothing; job 8 gains 1 HP without a draw.
  const Case cases[] = {
      {3, {{8, 0}}, 20, 2, {"bak.load drug2.bmp"}},
      {3, {{8, 1}}, 10, 7, {"bak.load drug.bmp"}},
      {3, {{8, 2}}, 10, 2, {}},
      {3, {{8, 7}}, 10, 2, {}},
      {8, {}, 11, 2, {}},
      {0, {}, 10, 2, {}},
      {6, {}, 10, 2, {}},
  };
  for (const Case& c : cases) {
    my().job = c.job;
    my().hp = 10;
    my().mp = 2;
    fake.tape.clear();
    draws({{50, 35}});
    for (auto d : c.more) fake.random.expect(d.first, d.second);
    form1().step_event();
    EXPECT_EQ(my().hp, c.hp) << c.job;
    EXPECT_EQ(my().mp, c.mp) << c.job;
    EXPECT_EQ(pictures(), c.pictures) << c.job;
    // Only a find speaks: the angel's HP comes silently.
    EXPECT_EQ(sounds().empty(), c.pictures.empty()) << c.job;
    EXPECT_EQ(typed().empty(), c.pictures.empty()) << c.job;
  }
}

}  // namespace
