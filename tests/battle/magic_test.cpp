/*
 * Checks the two magic buttons: magic_b heals for 2 MP, while hatena_b costs 5 MP and is a job's
 * spell in a fight or the warp outside one. A test sets job, MP and HP, calls meet() if it needs
 * an enemy, and scripts the spell's own draw ahead of the enemy's two. A spell that is cast in a
 * fight is answered by the enemy in the same click; a refused one is not. The order of the
 * messages is read from summary(), the cost from the record and the status panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/fight_fixture.h"

namespace {

using testing_game::FightTest;
using toolkit::Answer;
using Tape = std::vector<std::string>;

// summary() leaves the status panel out, so tests that care when MP or HP are shown read its texts
// here.
class Magic : public FightTest {
 protected:
  // Every status text shown since the tape was cleared.
  std::vector<std::string> status_texts() const { return fake.tape.matching("state_l.text"); }
};

TEST_F(Magic, HealWithExactlyTwoMp) {
  my().mp = 2;
  my().hp = 25;
  click("magic_b");
  EXPECT_EQ(summary(), (Tape{"se magic.wav", "line 0xFF0000 x11", "msg 体力を10回復した"}));
  EXPECT_EQ(my().mp, 0);
  // Shown once above the maximum, then capped.
  EXPECT_NE(status_texts().back().find("HP:35/30"), std::string::npos);
  EXPECT_EQ(my().hp, 30);
}

// 1 and 4 are one short of the two prices. No draw is scripted for the refusals, since the enemy
// gets no turn.
TEST_F(Magic, TooLittleMpIsRefusedAndTheEnemyDoesNotAnswer) {
  for (bool fighting : {false, true}) {
    for (auto [name, mp] : {std::pair{"magic_b", 1}, std::pair{"hatena_b", 4}}) {
      my().mp = mp;
      if (fighting) meet(3, 10);
      label("moji_l").set_text("");
      fake.tape.clear();
      click(name);
      EXPECT_EQ(fake.tape.events(), (Tape{"se but.wav", "moji_l.text MPが足りません"})) << name;
      EXPECT_EQ(my().mp, mp);
      EXPECT_EQ(in_battle(), fighting);
    }
  }
  // The heal needs only 2 of those 4.
  my().mp = 4;
  meet(3, 10);
  enemy_blow(0, 1);
  click("magic_b");
  EXPECT_EQ(my().mp, 2);
}

// The sister and the angel pay after the enemy's answer; every other job before the heal.
TEST_F(Magic, HealInAFightByJob) {
  struct Case {
    std::int32_t job;
    std::int32_t job_lv;
    std::int32_t extra;  // the draw below 2, -1 when there is none
    const char* message;
    const char* mp_shown;
    std::int32_t hp_after;
  };
  // The enemy of level 2 with a strength draw of 1 hits for 3, hence the - 3 in each result. Job 6
  // takes no draw and heals the plain 10 in spite of its job level of 4.
  const Case cases[] = {{2, 3, 1, "msg 体力を14回復した", "MP:2/9", 5 + 14 - 3},
                        {8, 1, 0, "msg 体力を16回復した", "MP:2/9", 5 + 16 - 3},
                        {6, 4, -1, "msg 体力を10回復した", "MP:0/9", 5 + 10 - 3}};
  for (const Case& c : cases) {
    my().job = c.job;
    my().job_lv.set(c.job, c.job_lv);
    my().mp = 2;
    my().hp = 5;
    meet(2, 10);
    if (c.extra >= 0) draw(2, c.extra);
    enemy_blow(1, 4);
    click("magic_b");
    Tape said = summary();
    EXPECT_EQ(said, (Tape{"se magic.wav", "line 0xFF0000 x11", c.message, "msg スライムの攻撃",
                          "line 0x0000FF x11", "msg 3ダメージくらった"}));
    Tape shown = status_texts();
    ASSERT_FALSE(shown.empty());
    // For jobs 2 and 8 even the last panel text still shows 2 MP while the record is already at 0:
    // the late payment is not followed by a new status text.
    for (const std::string& s : shown) EXPECT_NE(s.find(c.mp_shown), std::string::npos) << s;
    EXPECT_EQ(my().mp, 0);
    EXPECT_EQ(my().hp, c.hp_after);
  }
}

TEST_F(Magic, TheWizardsSpellWithExactlyFiveMp) {
  my().job = 5;
  my().job_lv.set(5, 2);
  my().mp = 5;
  meet(3, 20);
  draw(2, 1).enemy_blow(0, 1);
  click("hatena_b");
  EXPECT_EQ(summary(), (Tape{"se sword2.wav", "msg ＞イリューガ", "flash_cg", "msg 13ダメージHit!",
                             "msg スライムの攻撃", "msg Miss!"}));
  EXPECT_EQ(my().mp, 0);
  EXPECT_EQ(enemy().hp, 7);
}

TEST_F(Magic, TheDragonSpellDealsTheLostHp) {
  my().job = 9;
  // The damage is the maximum less the present HP: 30 - 30 = 0 and 30 - 12 = 18. A spell for 0 is
  // still announced, paid for and answered.
  for (auto [hp, damage] : {std::pair{30, 0}, std::pair{12, 18}}) {
    my().mp = 9;
    my().hp = hp;
    meet(3, 20);
    enemy_blow(0, 1);
    click("hatena_b");
    Tape said = summary();
    EXPECT_EQ(said[3], "msg ゾエルのダメージ分、" + std::to_string(damage) + "ダメージHit!");
    EXPECT_EQ(said.back(), "msg Miss!");  // the enemy still answers
    EXPECT_EQ(enemy().hp, 20 - damage);
    EXPECT_EQ(my().mp, 4);
  }
}

TEST_F(Magic, ThePrankExchangesTheHp) {
  my().job = 12;
  my().job_lv.set(12, 4);
  my().max_hp = 20;
  my().hp = 3;
  my().point = 7;
  my().mp = 5;
  // The player would get the enemy's 30 HP but is capped at the maximum of 20, while the enemy is
  // left with 3. The exchange also brings 2 points.
  meet(8, 30);
  draw(2, 0).enemy_blow(0, 2);
  click("hatena_b");
  EXPECT_EQ(summary(), (Tape{"se sword2.wav", "msg ＞いたずら", "line 0x000000 x11",
                             "msg 敵のＨＰと自分のＨＰを入れ替えてしまった!!", "msg スライムの攻撃",
                             "msg Miss!"}));
  EXPECT_EQ(my().hp, 20);
  EXPECT_EQ(enemy().hp, 3);
  EXPECT_EQ(my().point, 9);
  EXPECT_TRUE(in_battle());
}

TEST_F(Magic, JobsWithoutAnExtraAreRefusedInAFight) {
  // Jobs 5, 9 and 12 are left out because they have a spell. 9 MP is needed here: MP is tested
  // before the job, so with 4 the message would be about MP instead.
  for (std::int32_t job : {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13}) {
    my().job = job;
    my().mp = 9;
    meet(3, 20);
    label("moji_l").set_text("");
    fake.tape.clear();
    click("hatena_b");
    EXPECT_EQ(fake.tape.events(), (Tape{"moji_l.text 使えません。", "se but.wav"})) << job;
    EXPECT_EQ(my().mp, 9);
  }
}

TEST_F(Magic, TheWarpGoesToTheFurthestOwnedPlot) {
  struct Case {
    std::vector<std::pair<int, std::int32_t>> plots;
    std::int32_t target;
  };
  // With no owned plot the target is metre 0, and the warp is still offered and paid for. A temple
  // does not count even when it lies further on, and neither does metre 512.
  const Case cases[] = {
      {{}, 0},
      {{{1, state::owned}, {25, state::owned}, {50, state::temple}}, 25},
      {{{30, state::owned}}, 30},  // where the player stands
      {{{511, state::owned}, {512, state::owned}}, 511},
  };
  for (const Case& c : cases) {
    for (auto& plot : my().land) plot = state::lawless;
    for (auto [metre, kind] : c.plots) my().land.set(metre, kind);
    my().dist = 30;
    my().mp = 5;
    fake.tape.clear();
    // The answer must be waiting before the click, because the question is asked while the click
    // is handled.
    fake.ui.answer(Answer::yes);
    click("hatena_b");
    std::string target = std::to_string(c.target);
    EXPECT_EQ(
        summary(),
        (Tape{"ask 一番先の所有地は、" + target + "ｍ地点ですが、そこまでワープしますか？",
              "se sword2.wav", "line 0x000000 x11", "msg " + target + "ｍ地点へとワープした!!"}));
    EXPECT_EQ(my().dist, c.target);
    EXPECT_EQ(my().mp, 0);
  }
}

TEST_F(Magic, TheWarpAnsweredNoStaysAndAnsweredYesWarps) {
  my().land.set(60, state::owned);
  my().mp = 7;
  fake.ui.answer(Answer::no);
  click("hatena_b");
  EXPECT_EQ(summary(),
            (Tape{"ask 一番先の所有地は、60ｍ地点ですが、そこまでワープしますか？", "se but.wav"}));
  EXPECT_EQ(my().dist, 30);
  EXPECT_EQ(my().mp, 7);

  fake.ui.answer(Answer::yes);
  click("hatena_b");
  EXPECT_EQ(my().dist, 60);
  EXPECT_EQ(my().mp, 2);
}

}  // namespace
