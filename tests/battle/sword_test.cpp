/*
 * Checks the sword button and the enemy's blow. A click in a fight draws the slash, then the kind
 * of hit, its strength and the extra draws of some jobs; if the enemy still stands it strikes
 * back, otherwise the win is settled in the same click. The draws are therefore scripted in that
 * order, and a winning click ends with those of the win instead of the enemy's two. Damage is read
 * from the enemy's or the player's HP, and the messages from summary().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/fight_fixture.h"

namespace {

using testing_game::FightTest;
using Tape = std::vector<std::string>;

class Sword : public FightTest {};

TEST_F(Sword, OutsideAFightOnlySlashesOverABlackPicture) {
  // y before x: strokes to (15, 11), (36, 32), (67, 63), (88, 84).
  for (int i = 0; i < 4; ++i) draw(20, 1 + i).draw(20, 5 + i);
  click("ken_b");
  // The strokes start from base points at 10, 30, 60 and 80 on both axes, and the draws are added:
  // 10 + 5 and 10 + 1 give 15,11. The rectangle reaches 3 beyond the 100 x 100 picture on each
  // side, which keeps its cyan outline out of sight. No enemy answers, so HP stays at 30.
  EXPECT_EQ(fake.tape.events(), (Tape{"se sword.wav",
                                      "cg: brush 0x000000",
                                      "cg: pen 0x00FFFF",
                                      "cg: pen_width 3",
                                      "cg: rectangle -3,-3,103,103",
                                      "cg: move_to 10,10",
                                      "cg: line_to 15,11",
                                      "Form1.repaint",
                                      "pause 20",
                                      "cg: line_to 36,32",
                                      "Form1.repaint",
                                      "pause 20",
                                      "cg: line_to 67,63",
                                      "Form1.repaint",
                                      "pause 20",
                                      "cg: line_to 88,84",
                                      "Form1.repaint",
                                      "pause 10",
                                      "cg: rectangle -3,-3,103,103",
                                      "moji_l.text 剣をふってみた"}));
  EXPECT_EQ(my().hp, 30);
}

TEST_F(Sword, AHitThenTheEnemysBlow) {
  meet(2, 100);
  // Kind 0 is a plain hit for level + strength, 5 + 2 = 7. The enemy's blow follows the same sum
  // with its own level, 2 + 1 = 3.
  slash().draw(10, 0).draw(3, 2).enemy_blow(1, 4);
  click("ken_b");
  EXPECT_EQ(summary(), (Tape{"se sword.wav", "flash_cg", "msg 7ダメージHit!", "msg スライムの攻撃",
                             "line 0x0000FF x11", "msg 3ダメージくらった"}));
  // The enemy's picture comes back over the slash before the blow.
  EXPECT_EQ(fake.tape.matching("cg: copy_rect"),
            Tape{"cg: copy_rect 0,0,100,100 <- bak 0,0,10,10"});
  EXPECT_EQ(enemy().hp, 93);
  EXPECT_EQ(my().hp, 27);
  EXPECT_TRUE(in_battle());
}

// Each case: job, its job level, the draws after the slash, the damage, and whether the
// critical hit is announced. The enemy then misses.
TEST_F(Sword, DamageByJob) {
  struct Case {
    std::int32_t job;
    std::int32_t job_lv;
    std::vector<std::pair<int, int>> draws;
    std::int32_t damage;
    bool critical;
  };
  // The first draw picks the kind: 8 misses, 9 is critical, and the lower values used here hit. A
  // critical hit deals 3 x 5 + strength + 1, so strength 2 gives 18. Job 4 draws below 5 after a
  // plain hit, and a 0 turns it into a critical hit with a new strength: 15 + 1 + 1 = 17, the
  // earlier 2 being dropped.
  const Case cases[] = {
      {1, 3, {{10, 0}, {3, 2}}, 12, false},                 // 7 + 7 div 4 + 1 + 3
      {7, 1, {{10, 7}, {3, 0}}, 9, false},                  // 5 + 5 div 3 + 2 + 1
      {0, 1, {{10, 9}, {3, 0}}, 16, true},                  // 3 x 5 + 1
      {1, 3, {{10, 9}, {3, 2}}, 18, true},                  // no bonus on a critical hit
      {7, 5, {{10, 9}, {3, 1}}, 17, true},                  //
      {4, 1, {{10, 3}, {3, 2}, {5, 0}, {3, 1}}, 17, true},  // the fist fighter's critical hit
      {4, 1, {{10, 3}, {3, 2}, {5, 1}}, 7, false},          //
      {4, 1, {{10, 9}, {3, 0}}, 16, true},                  // no second critical draw
      {0, 1, {{10, 8}}, 0, false},                          // a miss
      {10, 2, {{10, 8}, {3, 0}}, 4, false},                 // the master's blow after a miss
      {10, 2, {{10, 0}, {3, 0}, {3, 2}}, 5 + 5, false},
  };
  for (const Case& c : cases) {
    my().job = c.job;
    my().job_lv.set(c.job, c.job_lv);
    // 100 HP outlasts the largest damage in the table, so the enemy is there to answer, and its
    // miss keeps the player's HP unchanged from case to case.
    meet(3, 100);
    slash();
    for (auto [bound, value] : c.draws) draw(bound, value);
    enemy_blow(0, 2);
    click("ken_b");
    EXPECT_EQ(enemy().hp, 100 - c.damage) << "job " << c.job << " draw " << c.draws[0].second;
    Tape said = summary();
    EXPECT_EQ(std::count(said.begin(), said.end(), "msg クリティカル!!"), c.critical ? 1 : 0);
    EXPECT_EQ(said.back(), "msg Miss!");
  }
}

TEST_F(Sword, TheMastersSecondBlowFollowsAMissAndAWinningBlow) {
  my().job = 10;
  my().job_lv.set(10, 2);
  meet(3, 100);
  slash().draw(10, 8).draw(3, 2).enemy_blow(0, 1);
  click("ken_b");
  EXPECT_EQ(summary(), (Tape{"se sword.wav", "msg Miss!", "flash_cg", "msg 5ダメージHit!",
                             "msg スライムの攻撃", "msg Miss!"}));

  // A first blow that beats the enemy is still followed, and the enemy never answers.
  meet(3, 3);
  // The critical hit takes 16 from 3 HP and the second blow 4 more, which leaves -17. The last
  // draw is not a blow but the job draw of the win, below 10 for job 10, and its 1 gives no job
  // level.
  slash().draw(10, 9).draw(3, 0).draw(3, 0).draw(10, 1);
  click("ken_b");
  Tape said = summary();
  EXPECT_EQ(Tape(said.begin(), said.begin() + 7),
            (Tape{"se sword.wav", "flash_cg", "msg クリティカル!!", "msg 16ダメージHit!",
                  "flash_cg", "msg 4ダメージHit!", "se win.wav"}));
  EXPECT_EQ(enemy().hp, 3 - 16 - 4);
  EXPECT_FALSE(in_battle());
}

TEST_F(Sword, ABlowThatWinsGetsNoAnswer) {
  // 5 damage against 5 HP leaves exactly 0, which already counts as beaten. The win gives back 30
  // / 5 = 6 HP, and 36 may stand above the maximum of 30 until the next refresh.
  meet(1, 5);
  slash().draw(10, 0).draw(3, 0).draw(0, 0);
  click("ken_b");
  Tape said = summary();
  EXPECT_EQ(std::count(said.begin(), said.end(), "msg スライムの攻撃"), 0);
  EXPECT_EQ(said.back(), "show tochi_b");
  EXPECT_EQ(my().hp, 30 + 6);
  EXPECT_FALSE(in_battle());
}

// An enemy of level 4 hits for 4 to 6 and, on its critical, for 9 to 13; it misses on 1 to 3,
// and then leaves the status panel as it was.
TEST_F(Sword, TheEnemysBlowByItsLevel) {
  for (int strength = 0; strength < 3; ++strength) {
    // 4 and 30 are the two ends of the range that hits. A critical blow doubles the plain damage
    // and adds 1: strength 2 gives 2 x 6 + 1 = 13.
    for (auto [kind, damage] : {std::pair{4, 4 + strength}, std::pair{30, 4 + strength},
                                std::pair{0, 2 * (4 + strength) + 1}}) {
      meet(4, 20);
      // The blow takes HP from the record, so each round must start from 30 again.
      my().hp = 30;
      draw(3, strength).draw(31, kind);
      form1().enemy_attack();
      fake.random.finish();
      EXPECT_EQ(my().hp, 30 - damage) << strength << " " << kind;
      Tape said = summary();
      EXPECT_EQ(said.back(), "msg " + std::to_string(damage) + "ダメージくらった");
      // A critical blow adds a message of its own to the three entries of a plain one: the attack,
      // the blinking line and the damage.
      EXPECT_EQ(said.size(), kind == 0 ? 4u : 3u);
      EXPECT_TRUE(text("state_l").find("HP:" + std::to_string(30 - damage) + "/30") !=
                  std::string::npos);
    }
  }
  for (int kind = 1; kind <= 3; ++kind) {
    meet(4, 20);
    my().hp = 29;
    draw(3, 0).draw(31, kind);
    form1().enemy_attack();
    EXPECT_EQ(summary(), (Tape{"msg スライムの攻撃", "msg Miss!"}));
    EXPECT_EQ(my().hp, 29);
    EXPECT_TRUE(fake.tape.matching("state_l.text").empty());
  }
}

}  // namespace
