/*
 * Checks which fields new_game resets and which it leaves alone, and how the tables answer an
 * index outside their range. The first test fills the record with values unlike the fresh ones, so
 * a missed reset shows as well as one that goes too far.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"

namespace {

TEST(NewGame, StartsAFreshGameAndLeavesWhatItMustLeave) {
  state::GameState game;
  state::tmy& my = game.my;
  my.name = "old";
  my.misc_n = 77;
  my.misc_b.fill(9);
  my.wins = 12;
  // The tables are filled to their last index, so the ends of the reset show: land 512 and the job
  // levels from 51 on must keep these values.
  for (int i = 0; i <= 512; ++i) my.land.set(i, 2);
  for (int i = 0; i <= 100; ++i) my.job_lv.set(i, 5);
  my.lv = 40;
  my.max_hp = 99;
  my.max_mp = 30;
  my.hp = -4;
  my.mp = 3;
  my.exp = 50;
  my.gold = 1234;
  my.dist = 77;
  my.story = 6;
  my.job = 12;
  my.ten = 8;
  my.magic = 1;
  my.extra = 1;
  my.point = 4567;
  game.in_battle = 1;
  game.enemy_no = 99;

  // The function gets the record alone, so in_battle and enemy_no, which lie beside it in the
  // game, must stay.
  state::new_game(my);

  EXPECT_EQ(my.name, "");
  EXPECT_EQ(my.lv, 1);
  EXPECT_EQ(my.max_hp, 10);
  EXPECT_EQ(my.max_mp, 2);
  EXPECT_EQ(my.hp, 10);
  EXPECT_EQ(my.mp, 2);
  EXPECT_EQ(my.exp, 0);
  EXPECT_EQ(my.gold, 0);
  EXPECT_EQ(my.dist, 1);
  EXPECT_EQ(my.story, 0);
  EXPECT_EQ(my.job, 0);
  EXPECT_EQ(my.ten, 0);
  EXPECT_EQ(my.magic, 0);
  EXPECT_EQ(my.extra, 0);
  EXPECT_EQ(my.point, 0);
  EXPECT_EQ(my.land.get(0), 0);
  EXPECT_EQ(my.land.get(1), 1);
  for (int i = 2; i <= 511; ++i) ASSERT_EQ(my.land.get(i), 0) << i;
  for (int i = 0; i <= 50; ++i) ASSERT_EQ(my.job_lv.get(i), 1) << i;

  // Untouched by a new game.
  EXPECT_EQ(my.land.get(512), 2);
  for (int i = 51; i <= 100; ++i) ASSERT_EQ(my.job_lv.get(i), 5) << i;
  EXPECT_EQ(my.misc_n, 77);
  for (auto b : my.misc_b) ASSERT_EQ(b, 9);
  EXPECT_EQ(my.wins, 12);
  EXPECT_EQ(game.in_battle, 1);
  EXPECT_EQ(game.enemy_no, 99);
}

TEST(Table, ReadsOutsideGiveEmptyAndWritesOutsideAreDropped) {
  state::tmy my;
  // 512 is the last index of land. The writes to 513 and -1 must vanish without touching a
  // neighbour.
  my.land.set(512, 2);
  my.land.set(513, 1);
  my.land.set(-1, 1);
  EXPECT_EQ(my.land.get(512), 2);
  EXPECT_EQ(my.land.get(513), 0);
  EXPECT_EQ(my.land.get(-1), 0);
  // The smallest 32-bit value has to count as outside just as -1 does.
  EXPECT_EQ(my.land.get(INT32_MIN), 0);
  state::GameState game;
  EXPECT_EQ(game.jobs.get(256), "");
  EXPECT_EQ(game.enemies.get(-5).name, "");
}

}  // namespace
