/*
 * Scripts the random numbers for a step on the road, calls go_bClick or back_bClick, then compares
 * what the form did with what was expected. draws takes {bound, result} pairs in the order the
 * step asks for them: two for each footprint and, where an event is possible, one or more after
 * those. Repaints, sounds, pauses and drawing are read back from the fake tape, the position from
 * my().dist. Several tests clear the tape after their setup so that it holds the step alone, and
 * those that loop set the position again on each pass because the step moves it.
 */
#include <cstdint>
#include <limits>

#include "road/road_fixture.h"

namespace {

using testing_road::RoadTest;
using testing_road::Tape;

class Walk : public RoadTest {};

// A quiet step on the road for a player of the starting job.
constexpr std::pair<int, int> kQuietStep = {50, 25};

TEST_F(Walk, ForwardStepInItsOrder) {
  // The text and the button start opposite to what the step makes of them, so both changes show on
  // the tape: back_b is shown early on, and moji_l is emptied at the end.
  label("moji_l").set_text("x");
  button("back_b").set_visible(false);
  fake.tape.clear();
  // Each footprint draws its y before its x. The first uses them as drawn, so 3 and 7 print at
  // 7,3; the second adds 50 to draws below 25, so 0 and 24 print at 74,50. The fifth draw decides
  // whether an event comes.
  draws({{50, 3}, {50, 7}, {25, 0}, {25, 24}, kQuietStep});
  form1().go_bClick();
  const Tape expected = {"Form1.repaint",
                         "se key.wav",
                         "back_b.show",
                         "cg: brush 0x000000",
                         "cg: pen 0x000000",
                         "cg: rectangle 0,0,100,100",
                         "cg: font_color 0xFFFFFF",
                         "cg: font_size 12",
                         "cg: text_out 7,3 トコ",
                         "Form1.repaint",
                         "pause 60",
                         "cg: text_out 74,50 トコ",
                         "Form1.repaint",
                         "pause 20",
                         "moji_l.text ",
                         "Form1.repaint"};
  EXPECT_EQ(walk_tape(), expected);
  EXPECT_EQ(my().dist, 2);
  // The two pauses, 60 and 20.
  EXPECT_EQ(fake.clock.total_ms(), 80);
}

TEST_F(Walk, BackStepInItsOrderLeavesTheMessageLine) {
  my().dist = 5;
  label("moji_l").set_text("x");
  fake.tape.clear();
  // Three footprints come from draws below 50 and the fourth from draws below 25 moved on by 50:
  // 24 and 0 print at 50,74. The last draw, 0 of 5, is the quiet one, so nothing is scripted after
  // it.
  draws({{50, 0}, {50, 49}, {50, 10}, {50, 20}, {50, 30}, {50, 40}, {25, 24}, {25, 0}, {5, 0}});
  form1().back_bClick();
  const Tape expected = {"se but.wav",
                         "cg: brush 0x000000",
                         "cg: pen 0x000000",
                         "cg: rectangle 0,0,100,100",
                         "cg: font_color 0xFFFFFF",
                         "cg: font_size 12",
                         "cg: text_out 49,0 ザッ",
                         "Form1.repaint",
                         "pause 20",
                         "cg: text_out 20,10 ザッ",
                         "Form1.repaint",
                         "pause 20",
                         "cg: text_out 40,30 ザッ",
                         "Form1.repaint",
                         "pause 20",
                         "cg: text_out 50,74 ザッ",
                         "Form1.repaint",
                         "pause 10"};
  EXPECT_EQ(walk_tape(), expected);
  EXPECT_EQ(my().dist, 4);
  EXPECT_EQ(label("moji_l").text(), "x");
  EXPECT_EQ(fake.clock.total_ms(), 70);
}

TEST_F(Walk, BackStepBringsAnEventOnFourDrawsInFive) {
  // 1 and 4 are the ends of the results that bring an event; 0 is the quiet one. After them the
  // step draws from 50 as a forward step does, and kQuietStep keeps that draw from starting
  // anything.
  for (int roll : {1, 4}) {
    my().dist = 30;
    draws({{50, 0},
           {50, 0},
           {50, 0},
           {50, 0},
           {50, 0},
           {50, 0},
           {25, 0},
           {25, 0},
           {5, roll},
           kQuietStep});
    form1().back_bClick();
    EXPECT_EQ(my().dist, 29);
  }
}

TEST_F(Walk, BackFromTwoIsQuietWithTheBackButtonShown) {
  my().dist = 2;
  button("back_b").set_visible(true);
  // Even a draw that would bring an event elsewhere.
  draws({{50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {25, 0}, {25, 0}, {5, 3}});
  form1().back_bClick();
  // Reaching metre 1 is still an ordinary step: no sleep sound, and back_b stays. The inn comes
  // only with a further step back from there.
  EXPECT_EQ(my().dist, 1);
  EXPECT_TRUE(button("back_b").visible());
  EXPECT_EQ(sounds(), Tape{"se but.wav"});
}

TEST_F(Walk, BackFromOneIsTheFreeInn) {
  my().dist = 1;
  my().gold = 40;
  button("back_b").set_visible(true);
  fake.tape.clear();
  // The eight footprint draws are the whole script, for at metre 1 the inn takes the place of the
  // draw from 5.
  draws({{50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {25, 0}, {25, 0}});
  form1().back_bClick();
  EXPECT_EQ(my().dist, 1);
  EXPECT_FALSE(button("back_b").visible());
  EXPECT_EQ(typed(), (Tape{"宿屋に到着した。", "zzZZZ....", "回復した!"}));
  EXPECT_EQ(sounds(), (Tape{"se but.wav", "se sleep.wav"}));
  EXPECT_EQ(fake.tape.matching("moji_l.color 0xFF0000").size(), 11u);
  EXPECT_EQ(my().hp, 10);
  EXPECT_EQ(my().mp, 2);
  EXPECT_EQ(my().gold, 40);
}

TEST_F(Walk, TheInnRestoresBeforeTheStatusShowsIt) {
  // Both values start below full, so the checks can tell a restored player from an untouched one.
  my().dist = 1;
  my().hp = 1;
  my().mp = 0;
  draws({{50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {25, 0}, {25, 0}});
  form1().back_bClick();
  EXPECT_EQ(my().hp, 10);
  EXPECT_EQ(my().mp, 2);
  // "回復した!" is typed with the full values already shown.
  EXPECT_TRUE(text("state_l").find("HP:10/10") != std::string::npos);
  Tape tape = walk_tape();
  EXPECT_EQ(tape.back(), "se sleep.wav");
}

TEST_F(Walk, FootprintsStayInsideTheirSquares) {
  struct Case {
    int low, high;
    Tape forward, back;
  };
  // The lowest and highest results of each draw. Low draws keep a footprint within 0 to 49 on both
  // axes, high ones within 50 to 74, since 50 + 24 is the furthest the last one can land.
  const Case cases[] = {
      {0,
       0,
       {"cg: text_out 0,0 トコ", "cg: text_out 50,50 トコ"},
       {"cg: text_out 0,0 ザッ", "cg: text_out 0,0 ザッ", "cg: text_out 0,0 ザッ",
        "cg: text_out 50,50 ザッ"}},
      {49,
       24,
       {"cg: text_out 49,49 トコ", "cg: text_out 74,74 トコ"},
       {"cg: text_out 49,49 ザッ", "cg: text_out 49,49 ザッ", "cg: text_out 49,49 ザッ",
        "cg: text_out 74,74 ザッ"}},
  };
  for (const Case& c : cases) {
    my().dist = 10;
    fake.tape.clear();
    draws({{50, c.low}, {50, c.low}, {25, c.high}, {25, c.high}, kQuietStep});
    form1().go_bClick();
    EXPECT_EQ(fake.tape.matching("cg: text_out"), c.forward);
    fake.tape.clear();
    draws({{50, c.low},
           {50, c.low},
           {50, c.low},
           {50, c.low},
           {50, c.low},
           {50, c.low},
           {25, c.high},
           {25, c.high},
           {5, 0}});
    form1().back_bClick();
    EXPECT_EQ(fake.tape.matching("cg: text_out"), c.back);
  }
}

TEST_F(Walk, EarlyArrivalAtTheEndIsThrownBackToFifty) {
  // 99 arrives at 100 with this step, while 100 and 300 are already at or past the end; story 5
  // sends each of them back.
  for (std::int32_t from : {99, 100, 300}) {
    my().dist = from;
    my().story = 5;
    fake.tape.clear();
    draws({{50, 0}, {50, 0}, {25, 0}, {25, 0}});  // and no event
    form1().go_bClick();
    EXPECT_EQ(my().dist, 50) << from;
    EXPECT_EQ(typed(),
              (Tape{"ここに辿りつくにはまだ早すぎたようだ・・・・", "50ｍまで戻されてしまった!!"}));
    EXPECT_EQ(sounds(), (Tape{"se key.wav", "se 1.wav"}));
    EXPECT_TRUE(button("go_b").visible());
  }
}

TEST_F(Walk, TheEndAfterTheSixthChapterPlaysTheFinalOne) {
  std::vector<int> opened;
  // The opener writes to the same tape as the form, which lets the test place the chapter between
  // the sound and the hiding of the buttons.
  form1().set_story_opener([&](int n) {
    opened.push_back(n);
    fake.tape.add("story " + std::to_string(n));
    return true;
  });
  for (std::int32_t from : {99, 140}) {
    my().dist = from;
    my().story = 6;
    // The first pass leaves these hidden, so they are shown again for the second. back_b needs no
    // such help, as a forward step shows it by itself.
    for (const char* name : {"go_b", "ken_b", "tochi_b"}) button(name).set_visible(true);
    fake.tape.clear();
    draws({{50, 0}, {50, 0}, {25, 0}, {25, 0}});
    form1().go_bClick();
    EXPECT_EQ(my().dist, from + 1);
    Tape tape = walk_tape();
    const Tape end(tape.end() - 6, tape.end());
    EXPECT_EQ(end, (Tape{"se 2.wav", "story 7", "go_b.hide", "ken_b.hide", "back_b.hide",
                         "tochi_b.hide"}));
    EXPECT_TRUE(typed().empty());
  }
  EXPECT_EQ(opened, (std::vector<int>{7, 7}));
}

// Metres a save file may hold outside the road's plots: positions stay on them or come back
// to them, and nothing wraps.
TEST_F(Walk, PositionsOutsideThePlotsOfLand) {
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  // With story 5 a forward step from this far out would end at 50, which would mask whether the
  // position itself holds.
  my().story = 6;
  my().dist = 512;
  draws({{50, 0}, {50, 0}, {25, 0}, {25, 0}});
  form1().go_bClick();
  EXPECT_EQ(my().dist, 512);
  my().dist = 9000;
  draws({{50, 0}, {50, 0}, {25, 0}, {25, 0}});
  form1().go_bClick();
  EXPECT_EQ(my().dist, 9000);

  // One less than this does not fit in 32 bits, so the step must reach the inn without
  // subtracting.
  my().dist = kLowest;
  draws({{50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {50, 0}, {25, 0}, {25, 0}});
  form1().back_bClick();
  EXPECT_EQ(my().dist, 1);  // the inn

  // A negative metre: no plot, so an enemy comes as on lawless land, the first of the table.
  my().dist = -8;
  // The fifth draw, 0 where kQuietStep has 25, brings the enemy; the sixth picks it, and its 0
  // becomes enemy_no.
  draws({{50, 0}, {50, 0}, {25, 0}, {25, 0}, {50, 0}, {0, 0}});
  form1().go_bClick();
  EXPECT_EQ(my().dist, -7);
  EXPECT_EQ(game().enemy_no, 0);
}

}  // namespace
