/*
 * Checks how judge() settles a fight once a side has no HP left: a win pays experience, money,
 * levels and chapters, a death costs gold, land and metres, and a necromancer may come back. A
 * test sets the player's record, calls meet() for the enemy, scripts the random draws and runs
 * judge(), then compares the record and the tape. The draws must be scripted in the order they are
 * taken: experience, the HP and MP of a new level, the job level. meet() clears the tape, so what
 * is read after it belongs to the latest fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/fight_fixture.h"

namespace {

using testing_game::FightTest;
using Tape = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so a test begins with the record of fighter().
// Inside a test nothing is reset, and a loop must put back what its last round changed.
class Judge : public FightTest {};

TEST_F(Judge, NothingWhileBothStand) {
  meet(3, 1);
  my().hp = 1;
  form1().judge();
  EXPECT_TRUE(in_battle());
  EXPECT_TRUE(summary().empty());
}

TEST_F(Judge, AWinWithALevel) {
  // 95 + 10 experience passes 100, so a level comes; the 5 left over are dropped. The HP gain is
  // one more than its draw, 2 + 1 = 3, the MP gain is the draw itself. Money is 10 for each level
  // of the enemy, and the level brings 2 points.
  my().exp = 95;
  my().point = 100;
  meet(5, 0);
  // 10 experience, then a level with 3 HP and 0 MP, then no job level for job 0.
  draw(6, 0).draw(3, 2).draw(2, 0).draw(0, 0);
  form1().judge();
  fake.random.finish();
  EXPECT_EQ(summary(),
            (Tape{"se win.wav", "cg.clear", "msg 敵をたおした!", "msg ＥＸＰ　＋10 !!",
                  "msg お金　＋50円!!", "se lvup.wav", "msg LVup!!\rHPが3増えた\rMPが0増えた",
                  "show go_b", "show back_b", "show tochi_b"}));
  EXPECT_EQ(my().lv, 6);
  EXPECT_EQ(my().exp, 0);
  EXPECT_EQ(my().max_hp, 33);
  EXPECT_EQ(my().max_mp, 9);
  EXPECT_EQ(my().gold, 150);
  EXPECT_EQ(my().point, 102);
  EXPECT_EQ(my().hp, 30 + 33 / 5);  // capped by the next refresh
  EXPECT_EQ(my().wins, 1);
  EXPECT_FALSE(in_battle());
}

TEST_F(Judge, TheWinShrinksThePictureFiftyOneTimesWithoutPauses) {
  meet(1, -4);
  draw(0, 0);
  form1().judge();
  const Tape& events = fake.tape.events();
  auto first = std::find(events.begin(), events.end(), "se win.wav");
  // A frame is a copy and a repaint, so 51 frames fill 102 places after the sound, and a pause
  // among them would shift the pairs. The copy reads cg and writes to it: a frame shrinks what the
  // frame before left.
  Tape frames(first + 1, first + 1 + 2 * 51);
  for (int i = 0; i < 51; ++i) {
    EXPECT_EQ(frames[2 * i], "cg: copy_rect 5,5,95,95 <- cg 0,0,100,100");
    EXPECT_EQ(frames[2 * i + 1], "Form1.repaint");
  }
  EXPECT_EQ(*(first + 1 + 2 * 51), "cg.clear");
}

// A player of level 4 against enemies of every level: the bound of the draw and its extremes.
TEST_F(Judge, ExperienceByTheEnemysLevel) {
  struct Case {
    std::int32_t enemy_lv;
    std::int32_t bound;  // 0: no draw
    std::int32_t low;
    std::int32_t high;
  };
  // The draw is added to a base set by the gap between the levels: 5 flat below the player's, 10
  // when equal, 22 for one above, 30 for two, 50 from three. Two above, for example, gives 30 + 0
  // to 14.
  const Case cases[] = {{-7, 0, 5, 5},   {3, 0, 5, 5},    {4, 6, 10, 15},  {5, 10, 22, 31},
                        {6, 15, 30, 44}, {7, 50, 50, 99}, {70, 50, 50, 99}};
  my().lv = 4;
  for (const Case& c : cases) {
    for (bool highest : {false, true}) {
      // From 0 the highest gain ends at 99, one short of a level, which would ask for two more
      // draws.
      my().exp = 0;
      meet(c.enemy_lv, 0);
      if (c.bound > 0) draw(c.bound, highest ? c.bound - 1 : 0);
      draw(0, 0);
      form1().judge();
      fake.random.finish();
      EXPECT_EQ(my().exp, highest ? c.high : c.low) << c.enemy_lv;
    }
  }
}

TEST_F(Judge, MoneyOfTheSpecialJobIsMultipliedByItsJobLevel) {
  for (auto [job, money] : {std::pair{13, 180}, std::pair{12, 60}}) {
    my().job = job;
    my().job_lv.set(job, 3);
    my().gold = 20;
    meet(6, 0);
    // An enemy one level above gives the bound 10. The job draw is below the job's number, and a
    // job level takes a 0, so this 1 gives none. Money is 6 x 10 = 60, and job 13 gets it times
    // its job level, 180.
    draw(10, 0).draw(job, 1);
    form1().judge();
    fake.random.finish();
    Tape said = summary();
    EXPECT_EQ(said[4], "msg お金　＋" + std::to_string(money) + "円!!");
    EXPECT_EQ(my().gold, 20 + money);
  }
}

// Job 1 draws below 1, which can give just 0, so each of the first four wins raises the job.
// Reaching job level n brings 10 x n points, 20 for level 2 up to 50 for level 5. The fifth win
// still takes its draw but adds nothing.
TEST_F(Judge, TheKnightMastersHisJobInFourWins) {
  my().job = 1;
  my().point = 0;
  const std::int32_t points[] = {20, 30, 40, 50, 0};
  std::int32_t total = 0;
  for (int win = 0; win < 5; ++win) {
    meet(1, 0);
    draw(1, 0);
    form1().judge();
    fake.random.finish();
    total += points[win];
    EXPECT_EQ(my().point, total) << win;
    EXPECT_EQ(my().job_lv.get(1), std::min(2 + win, 5));
    Tape said = summary();
    Tape job_level;
    for (const std::string& line : said) {
      if (line.find("【ナイト】") != std::string::npos) job_level.push_back(line);
    }
    Tape expected;
    if (win < 4) expected.push_back("msg 【ナイト】としてのJOBレベルが上がった!");
    if (win == 3)
      expected.push_back("msg 【ナイト】としてのJOBレベルが上がった!\r【ナイト】をマスターした。");
    EXPECT_EQ(job_level, expected) << win;
  }
}

TEST_F(Judge, TheVisitorLeavesAStone) {
  my().point = 10;
  meet(6, 0, 99);
  draw(10, 0).draw(0, 0);
  form1().judge();
  Tape said = summary();
  EXPECT_EQ(said[5], "msg 転生石を1コ拾った!!");
  EXPECT_EQ(my().ten, 1);
  EXPECT_EQ(my().point, 11);
}

TEST_F(Judge, ChaptersComeAfterTheirWins) {
  struct Case {
    std::int32_t story;
    std::int32_t wins;
    std::int32_t story_after;
    std::int32_t wins_after;
    bool opens;
  };
  // A chapter is due when the wins, this one included, reach 10 + story: 10 from story 0, 15 from
  // story 5. Story then rises by one and the wins restart at 0. At story 6 the 16th win restarts
  // the count, but story stays and nothing opens. For the lowest int the limit lies far below
  // zero, so the first win already reaches it.
  const Case cases[] = {{0, 8, 0, 9, false},
                        {0, 9, 1, 0, true},
                        {1, 10, 2, 0, true},
                        {5, 14, 6, 0, true},
                        {6, 14, 6, 15, false},
                        {6, 15, 6, 0, false},
                        // Counts of an edited save below the first chapter open none.
                        {-1, 8, 0, 0, false},
                        {-2147483647 - 1, 0, -2147483647, 0, false}};
  for (const Case& c : cases) {
    my().story = c.story;
    my().wins = c.wins;
    meet(1, 0);
    draw(0, 0);
    form1().judge();
    EXPECT_EQ(my().story, c.story_after);
    EXPECT_EQ(my().wins, c.wins_after);
    Tape opened = fake.tape.matching("story ");
    EXPECT_EQ(opened, c.opens ? Tape{"story " + std::to_string(c.story_after)} : Tape{})
        << c.story << " " << c.wins;
  }
}

TEST_F(Judge, DeathOnOwnedLand) {
  // 101 / 2 is 50 in whole numbers, so 51 remain. Dying costs 1 point and the lost plot 5 more, 50
  // - 6 = 44. Metre 3 less 5 stops at 1, although the message still says 5m.
  my().gold = 101;
  my().dist = 3;
  my().land.set(3, state::owned);
  my().point = 50;
  meet(3, 5);
  my().hp = -2;
  form1().judge();
  EXPECT_EQ(summary(),
            (Tape{"se die.wav", "pic die.bmp", "msg 死んでしまったぞ・・・!", "cg.clear",
                  "msg お金を半分うしなった...",
                  "msg お金を半分うしなった...\rここの土地が無法地帯へと戻ってしまった。",
                  "msg 5m戻されてしまった。", "show go_b", "show back_b", "show tochi_b"}));
  EXPECT_EQ(my().gold, 51);
  EXPECT_EQ(my().land.get(3), state::lawless);
  EXPECT_EQ(my().point, 44);
  EXPECT_EQ(my().dist, 1);
  EXPECT_EQ(my().hp, 1);
  EXPECT_FALSE(in_battle());
  // The picture grows from the centre without pauses until it fills cg.
  Tape growth = fake.tape.matching("cg: copy_rect");
  ASSERT_EQ(growth.size(), 51u);
  EXPECT_EQ(growth.front(), "cg: copy_rect 50,50,50,50 <- bak 0,0,10,10");
  EXPECT_EQ(growth.back(), "cg: copy_rect 0,0,100,100 <- bak 0,0,10,10");
  const Tape& events = fake.tape.events();
  auto first = std::find(events.begin(), events.end(), growth.front());
  auto last = std::find(events.begin(), events.end(), growth.back());
  EXPECT_EQ(std::count(first, last + 2, "Form1.repaint"), 51);
  // last + 2 lies just behind the final repaint. 51 copies and 51 repaints fill the 102 events,
  // which leaves no room for a pause.
  EXPECT_EQ(last + 2 - first, 2 * 51);
}

TEST_F(Judge, DeathElsewhereKeepsTheLandAndTheLargerHalf) {
  struct Case {
    std::int32_t kind;
    std::int32_t gold;
    std::int32_t gold_after;
    std::int32_t points_lost;
  };
  // A temple turns lawless and costs 6 points just as an owned plot does; on lawless land the
  // death costs its 1 point alone.
  const Case cases[] = {
      {state::temple, 7, 4, 6}, {state::lawless, 7, 4, 1}, {state::owned, 0, 0, 6}};
  for (const Case& c : cases) {
    my().gold = c.gold;
    my().dist = 40;
    my().land.set(40, c.kind);
    my().point = 100;
    meet(3, 5);
    my().hp = 0;
    form1().judge();
    EXPECT_EQ(my().gold, c.gold_after);
    EXPECT_EQ(my().land.get(40), state::lawless);
    EXPECT_EQ(my().point, 100 - c.points_lost);
    EXPECT_EQ(my().dist, 35);
  }
  // Five metres back never goes below the first metre, and never wraps round.
  for (auto [dist, after] : {std::pair{6, 1}, std::pair{5, 1}, std::pair{-3, 1},
                             std::pair{INT32_MIN + 2, 1}, std::pair{7, 2}}) {
    my().dist = dist;
    meet(3, 5);
    my().hp = 0;
    form1().judge();
    EXPECT_EQ(my().dist, after) << dist;
  }
}

// The death goes on without its picture, with every loss.
TEST_F(Judge, DeathWithoutItsPicture) {
  fake.ui.options.files_must_exist = true;
  my().gold = 10;
  meet(3, 5);
  my().hp = 0;
  form1().judge();
  EXPECT_TRUE(fake.tape.matching("cg: copy_rect").empty());
  EXPECT_EQ(fake.tape.matching("bak.load failed"), Tape{"bak.load failed die.bmp"});
  EXPECT_EQ(my().gold, 5);
  EXPECT_EQ(my().dist, 25);
  EXPECT_EQ(my().hp, 1);
  EXPECT_FALSE(in_battle());
}

TEST_F(Judge, TheNecromancerFightsOnAndMeetsDeathAgain) {
  my().job = 11;
  my().gold = 10;
  meet(3, 50);
  my().hp = 0;
  // A 0 on the first chance lets the fight go on with HP still at 0: nothing is lost and the death
  // picture is not loaded.
  draw(2, 0);
  form1().judge();
  fake.random.finish();
  EXPECT_EQ(summary(),
            (Tape{"se die.wav", "msg 死んでしまったぞ・・・!",
                  "msg 死んでしまったぞ・・・!\r・・・・ネクロマンスの力で復活した！！"}));
  EXPECT_TRUE(in_battle());
  EXPECT_EQ(my().hp, 0);

  // The next blow leaves the enemy standing: the death test again, saved by the second chance.
  fake.tape.clear();
  // The slash, a plain hit for 5 that leaves the enemy 45 HP, then the first chance missed with 1
  // and the second won with 0. The second ends the fight, with a fifth of the maximum HP and no
  // losses.
  slash().draw(10, 0).draw(3, 0).draw(2, 1).draw(2, 0);
  click("ken_b");
  Tape said = summary();
  EXPECT_EQ(Tape(said.begin() + 3, said.end()),
            (Tape{"se die.wav", "pic die.bmp", "msg 死んでしまったぞ・・・!", "cg.clear",
                  "line 0x000000 x11", "msg なんと魔の力により復活を遂げた!!", "show go_b",
                  "show back_b", "show tochi_b"}));
  EXPECT_EQ(my().hp, 6);
  EXPECT_EQ(my().gold, 10);
  EXPECT_EQ(my().dist, 30);
  EXPECT_FALSE(in_battle());

  // Both chances missed: an ordinary death.
  meet(3, 50);
  my().hp = -1;
  draw(2, 1).draw(2, 1);
  form1().judge();
  fake.random.finish();
  EXPECT_EQ(my().gold, 5);
  EXPECT_EQ(my().hp, 1);
}

// A won fight gives back a fifth of the maximum HP, which may leave a necromancer at 0 or
// below; the next fight then tests the death at its first judge.
TEST_F(Judge, TheNecromancerCanWinWithoutHp) {
  my().job = 11;
  // The win is settled ahead of the death: with both sides out of HP no chance is drawn, and -10 +
  // 30 / 5 = -4.
  my().hp = -10;
  meet(1, 0);
  draw(11, 1);
  form1().judge();
  EXPECT_EQ(my().hp, -4);
  EXPECT_FALSE(in_battle());
}

TEST_F(Judge, LevelUpAnnouncesTheMagicAndTheExtraOnce) {
  struct Case {
    std::int32_t exp;
    std::int32_t max_mp;
    std::int32_t magic;
    std::int32_t extra;
    std::int32_t mp_gain;  // drawn only with a level
    Tape said;
    std::int32_t points;
  };
  // One call gives one level at most, even from 250 experience. Magic comes once the maximum MP is
  // 3 and brings 20 points, the extra comes here at 10 and brings 50, and neither needs a level.
  // So 9 + 1 MP gives 2 + 50 = 52 points, and 12 MP with nothing learnt gives 20 + 50 = 70.
  const Case cases[] = {
      {250,
       2,
       0,
       0,
       1,
       {"se lvup.wav", "msg LVup!!\rHPが1増えた\rMPが1増えた", "se lvup.wav",
        "msg なんと魔法を覚えた!!"},
       22},
      {99, 2, 0, 0, -1, {}, 0},
      {0, 3, 0, 0, -1, {"se lvup.wav", "msg なんと魔法を覚えた!!"}, 20},
      {100,
       9,
       1,
       0,
       1,
       {"se lvup.wav", "msg LVup!!\rHPが1増えた\rMPが1増えた", "se lvup.wav",
        "msg なんとエクストラを覚えた!!"},
       52},
      {0,
       12,
       0,
       0,
       -1,
       {"se lvup.wav", "msg なんと魔法を覚えた!!", "se lvup.wav", "msg なんとエクストラを覚えた!!"},
       70},
      {0, 12, 1, 1, -1, {}, 0},
  };
  for (const Case& c : cases) {
    my().exp = c.exp;
    my().max_mp = c.max_mp;
    my().magic = c.magic;
    my().extra = c.extra;
    my().point = 0;
    my().lv = 5;
    fake.tape.clear();
    if (c.mp_gain >= 0) draw(3, 0).draw(2, c.mp_gain);
    form1().lv_up();
    fake.random.finish();
    EXPECT_EQ(summary(), c.said) << c.exp << " " << c.max_mp;
    EXPECT_EQ(my().point, c.points);
    EXPECT_EQ(my().lv, c.mp_gain >= 0 ? 6 : 5);
    EXPECT_EQ(my().exp, c.mp_gain >= 0 ? 0 : c.exp);
    EXPECT_EQ(my().magic, c.max_mp + std::max(0, c.mp_gain) >= 3 ? 1 : 0);
  }
}

// Values of a save from elsewhere: no table is read outside its bounds and nothing divides
// by zero; the arithmetic stays that of the game.
TEST_F(Judge, OddSavedValues) {
  my().job = 99;
  my().job_lv.set(99, 1);
  meet(1, 0);
  draw(99, 0);
  form1().judge();
  fake.random.finish();
  EXPECT_EQ(my().job_lv.get(99), 2);

  my().job = 150;  // no job level for it at all
  meet(1, 0);
  draw(150, 0);
  form1().judge();
  fake.random.finish();
  EXPECT_TRUE(fake.tape.matching("moji_l.text 【").empty());

  my().job = 13;
  // The money is worked out before the job level rises: 10 x 0 = 0, and then the win makes the job
  // level 1.
  my().job_lv.set(13, 0);
  my().gold = 0;
  meet(1, 0);
  draw(13, 0);
  form1().judge();
  fake.random.finish();
  EXPECT_EQ(my().gold, 0);
  EXPECT_EQ(my().job_lv.get(13), 1);

  my().job_lv.set(13, 1000000000);  // the refresh that starts judge caps it at 5
  meet(1, 0);
  draw(13, 0);
  form1().judge();
  EXPECT_EQ(my().gold, 50);

  my().job = 0;
  // A critical hit deals 3 x level + draw + 1, here -12 + 0 + 1 = -11, and taking away a negative
  // damage raises the enemy's HP to 111.
  my().lv = -4;
  meet(2, 100);
  slash().draw(10, 9).draw(3, 0).enemy_blow(0, 1);
  click("ken_b");
  EXPECT_EQ(enemy().hp, 100 + 11);
}

}  // namespace
