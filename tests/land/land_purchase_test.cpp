/*
 * Checks what the land button does on plots that are for sale, owned or of an unknown kind.
 * start_at puts a new record on a metre and refreshes the window; a test then queues the answer,
 * clicks, and reads the effects from the tape and the record. The button acts on the caption of
 * the last refresh as well as on the plot. A test that changes the plot or the level therefore
 * calls tick before the click, or leaves it out to see the old caption at work.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "land/land_game.h"

namespace {

using Seen = std::vector<std::string>;
using toolkit::Answer;

class LandPurchase : public testing_game::LandGame {};

// The price is three times the metre plus 1: 3 x 25 + 1 = 76. The temple is announced in a second
// message, and its icon replaces the house only after the purchase message was typed.
TEST_F(LandPurchase, AtMetre25ATempleIsFoundAndTheHouseShowsBeforeTheMessage) {
  start_at(25);
  fake.ui.answer(Answer::yes);
  click("tochi_b");
  EXPECT_EQ(seen(),
            (Seen{"se key.wav", "confirm 25ｍ地点です。ここの土地を買いますか？\r76円",
                  "se buy.wav", "tochi_b.text 宿を取る(-1円)", "muhou_cg.hide", "house_cg.show",
                  "typed 25ｍ地点の土地を買った。\r(次回よりここで宿を取ったりできるよう"
                  "になりました。)",
                  "tochi_b.text 転生", "house_cg.hide", "ten_cg.show",
                  "typed なんと、この土地から神殿を発見した。"}));
  // Each new icon is on screen before the message after it starts typing.
  const std::vector<std::string>& events = fake.tape.events();
  // The short view drops repaints, so the order is checked on the full tape: after each icon's
  // event the first repaint must come before the next text on the label.
  for (const char* icon : {"house_cg.show", "ten_cg.show"}) {
    auto at = std::find(events.begin(), events.end(), icon);
    auto repaint = std::find(at, events.end(), "Form1.repaint");
    auto typing = std::find_if(at, events.end(),
                               [](const std::string& e) { return e.starts_with("moji_l.text"); });
    EXPECT_LT(repaint, typing) << icon;
  }
  EXPECT_EQ(my().land.get(25), state::temple);
  EXPECT_EQ(my().gold, 1000 - 76);
  EXPECT_EQ(my().ten, 0);
  // A purchase gives 5 points and a temple 50 more; a stone would add 10.
  EXPECT_EQ(my().point, 55);
}

TEST_F(LandPurchase, PriceAndFindsDependOnTheMetreAlone) {
  struct Case {
    std::int32_t dist;
    std::int32_t price;
    std::int32_t kind;
    std::int32_t stones;
    std::int32_t points;
  };
  // Prices follow 3 x metre + 1, up to 1537 at metre 512. Of these metres 25, 50 and 75 hold a
  // temple and 10, 90 and 510 a stone, while 100 holds neither, although it is a multiple of both
  // 10 and 25.
  const Case cases[] = {
      {0, 1, state::owned, 0, 5},       {10, 31, state::owned, 1, 15},
      {25, 76, state::temple, 0, 55},   {50, 151, state::temple, 0, 55},
      {75, 226, state::temple, 0, 55},  {90, 271, state::owned, 1, 15},
      {99, 298, state::owned, 0, 5},    {100, 301, state::owned, 0, 5},
      {510, 1531, state::owned, 1, 15}, {512, 1537, state::owned, 0, 5},
  };
  for (const Case& c : cases) {
    start_at(c.dist);
    // The 1000 that start_at gives would not pay for the metres 510 and 512.
    my().gold = 2000;
    fake.ui.answer(Answer::yes);
    click("tochi_b");
    EXPECT_EQ(fake.ui.questions().back(), std::to_string(c.dist) +
                                              "ｍ地点です。ここの土地を買いますか？\r" +
                                              std::to_string(c.price) + "円");
    EXPECT_EQ(my().gold, 2000 - c.price) << c.dist;
    EXPECT_EQ(my().land.get(c.dist), c.kind) << c.dist;
    EXPECT_EQ(my().ten, c.stones) << c.dist;
    EXPECT_EQ(my().point, c.points) << c.dist;
  }
}

TEST_F(LandPurchase, AStoneComesAfterThePurchaseMessage) {
  start_at(10);
  fake.ui.answer(Answer::yes);
  click("tochi_b");
  EXPECT_EQ(seen(),
            (Seen{"se key.wav", "confirm 10ｍ地点です。ここの土地を買いますか？\r31円",
                  "se buy.wav", "tochi_b.text 宿を取る(-1円)", "muhou_cg.hide", "house_cg.show",
                  "typed 10ｍ地点の土地を買った。\r(次回よりここで宿を取ったりできるよう"
                  "になりました。)",
                  "typed なんと、地面の下から転生石を1コ発見した!!"}));
}

// The price at metre 10 is 31. The second half starts from a new record, so the plot is for sale
// again. The refusal sets its text first and plays the sound after it, the other way round from
// the inn.
TEST_F(LandPurchase, GoldEqualToThePriceIsEnoughAndOneLessIsNot) {
  start_at(10);
  my().gold = 31;
  fake.ui.answer(Answer::yes);
  click("tochi_b");
  EXPECT_EQ(my().gold, 0);
  EXPECT_EQ(my().land.get(10), state::owned);

  start_at(10);
  my().gold = 30;
  fake.ui.answer(Answer::yes);
  click("tochi_b");
  EXPECT_EQ(seen(), (Seen{"se key.wav", "confirm 10ｍ地点です。ここの土地を買いますか？\r31円",
                          "moji_l.text お金が足りません", "se but.wav"}));
  EXPECT_EQ(my().gold, 30);
  EXPECT_EQ(my().land.get(10), state::lawless);
  EXPECT_EQ(my().point, 0);
}

// The question comes even with no gold at all, so the money is looked at only after a yes. The
// price shown is 3 x 20 + 1 = 61.
TEST_F(LandPurchase, NoChangesNothingWhateverTheMoney) {
  for (std::int32_t gold : {0, 1000, INT_MAX}) {
    start_at(20);
    my().gold = gold;
    fake.ui.answer(Answer::no);
    click("tochi_b");
    EXPECT_EQ(seen(), (Seen{"se key.wav", "confirm 20ｍ地点です。ここの土地を買いますか？\r61円",
                            "se but.wav"}));
    EXPECT_EQ(my().gold, gold);
    EXPECT_EQ(my().land.get(20), state::lawless);
    EXPECT_EQ(my().ten, 0);
  }
}

// A death turns the plot lawless again; it is sold again as the first time.
TEST_F(LandPurchase, LandLostAtDeathIsBoughtAgainWithTheSameFinds) {
  start_at(30);
  for (int time = 0; time < 2; ++time) {
    fake.ui.answer(Answer::yes);
    click("tochi_b");
    my().land.set(30, state::lawless);
    // The refresh brings back the caption for buying; without it the second click would meet the
    // inn's caption on a plot that is no longer owned.
    tick();
  }
  // Each round costs 3 x 30 + 1 = 91 and brings one stone and 15 points.
  EXPECT_EQ(my().gold, 1000 - 2 * 91);
  EXPECT_EQ(my().ten, 2);
  EXPECT_EQ(my().point, 30);
}

// Metres outside the plots of the road and plots of unknown kinds are not for sale, and
// the click asks nothing.
TEST_F(LandPurchase, APlotOutsideTheRoadOrOfAnUnknownKindIsNotSold) {
  struct Case {
    std::int32_t dist;
    std::int32_t kind;
  };
  // 513 is one past the last plot sold. INT_MAX and -715827883 would take the price out of the int
  // range on the way: 3 x -715827883 is one below INT_MIN. At metre 40 the place is valid and only
  // the kind is unknown.
  const Case cases[] = {{-1, 0}, {513, 0}, {INT_MAX, 0}, {-715827883, 0}, {40, 7}, {40, -1}};
  for (const Case& c : cases) {
    start_at(c.dist);
    my().land.set(c.dist, c.kind);
    // With this much gold a refusal cannot come from a lack of money.
    my().gold = INT_MAX;
    tick();
    EXPECT_EQ(caption("tochi_b"), "この土地を買う");
    fake.tape.clear();
    click("tochi_b");
    EXPECT_EQ(seen(), (Seen{"se key.wav", "se but.wav"})) << c.dist;
    EXPECT_EQ(my().gold, INT_MAX);
    EXPECT_EQ(my().land.get(c.dist), c.kind);
    EXPECT_EQ(my().point, 0);
  }
}

// Such a plot keeps the caption of the plot before it, the inn's or the temple's too; neither
// rests the player nor opens the reincarnation box there.
TEST_F(LandPurchase, NoInnOrTempleOnAPlotOfAnUnknownKind) {
  for (std::int32_t before : {state::owned, state::temple}) {
    for (std::int32_t kind : {7, -1}) {
      start_at(40);
      my().land.set(40, before);
      // The first refresh sets the caption of the inn or the temple; the one after the change of
      // kind leaves it standing, which the check below confirms before the click.
      tick();
      my().land.set(40, kind);
      tick();
      EXPECT_NE(caption("tochi_b"), "この土地を買う");
      fake.tape.clear();
      click("tochi_b");
      EXPECT_EQ(seen(), (Seen{"se key.wav", "se but.wav"})) << before << " " << kind;
      EXPECT_EQ(my().gold, 1000);
      EXPECT_FALSE(shown("job_box"));
    }
  }
}

// The purchase at the top of the range must subtract exactly, 3 x 512 + 1 = 1537. At the bottom,
// taking the price of 4 from INT_MIN would overflow, so the gold has to be compared with the price
// before anything is subtracted.
TEST_F(LandPurchase, GoldAtTheLimitsOfItsRange) {
  start_at(512);
  my().gold = INT_MAX;
  fake.ui.answer(Answer::yes);
  click("tochi_b");
  EXPECT_EQ(my().gold, INT_MAX - 1537);

  start_at(1);
  my().gold = INT_MIN;
  fake.ui.answer(Answer::yes);
  click("tochi_b");
  EXPECT_EQ(my().gold, INT_MIN);
  EXPECT_EQ(my().land.get(1), state::lawless);
}

class Inn : public testing_game::LandGame {
 protected:
  // The refresh inside start_at ran while the plot was still for sale, so each test needs a tick
  // of its own to get the inn's caption.
  void SetUp() override {
    LandGame::SetUp();
    start_at(5);
    my().land.set(5, state::owned);
  }
};

// A night costs the level, here 3, and asks no question. hp goes from 9 to 12, above the maximum
// of 10, and only the next tick cuts it back; mp goes from 0 to 1, which is within its maximum of
// 2.
TEST_F(Inn, RestsAboveTheMaximaUntilTheNextRefresh) {
  my().max_hp = 10;
  my().hp = 9;
  my().max_mp = 2;
  my().mp = 0;
  my().lv = 3;
  my().gold = 3;
  tick();
  fake.tape.clear();
  click("tochi_b");
  EXPECT_EQ(seen(), (Seen{"se key.wav", "se sleep.wav", "moji_l.text zzZZZZ..\r少し回復した"}));
  EXPECT_EQ(my().gold, 0);
  EXPECT_EQ(my().hp, 12);
  EXPECT_EQ(my().mp, 1);
  tick();
  EXPECT_EQ(my().hp, 10);
  EXPECT_EQ(my().mp, 1);
  EXPECT_TRUE(fake.ui.questions().empty());
}

TEST_F(Inn, ThePriceFollowsTheLevel) {
  my().lv = 7;
  my().gold = 6;
  tick();
  EXPECT_EQ(caption("tochi_b"), "宿を取る(-7円)");
  fake.tape.clear();
  click("tochi_b");
  EXPECT_EQ(seen(), (Seen{"se key.wav", "se but.wav", "moji_l.text お金が足りません"}));
  EXPECT_EQ(my().gold, 6);

  // A level-up before the refresh: the caption still names the old price and matches nothing.
  my().lv = 8;
  my().gold = 100;
  fake.tape.clear();
  click("tochi_b");
  EXPECT_EQ(seen(), (Seen{"se key.wav"}));
  tick();
  // The caption now names 8, so the click rests the player: 100 - 8 = 92.
  click("tochi_b");
  EXPECT_EQ(my().gold, 92);
}

}  // namespace
