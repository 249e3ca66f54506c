/*
 * Checks the reincarnation box of a temple: how it opens, which jobs it offers, what they cost and
 * how it closes. A click on the land button opens it, and a job button then asks, takes stones,
 * adds points and types a message. The record changes at once, while the panel and the box's own
 * label follow at the next tick, so tests look at them before and after one. Temples are set
 * directly in the record, which allows metres where no temple is found by buying.
 */
#include <gtest/gtest.h>

#include <vector>

#include "land/land_game.h"

namespace {

using Seen = std::vector<std::string>;
using toolkit::Answer;

class Temple : public testing_game::LandGame {
 protected:
  // Stands on a temple at metre dist and clicks "転生".
  void open_at(std::int32_t dist) {
    start_at(dist);
    my().land.set(dist, state::temple);
    // start_at refreshed the window on a lawless plot, so the caption "転生" appears only with this
    // second tick.
    tick();
    fake.tape.clear();
    click("tochi_b");
  }
};

// The setup is written out because the job must be set between start_at, which replaces the
// record, and the click that names it. Metre 25 is too low for the upper jobs, so both of their
// controls are hidden.
TEST_F(Temple, OpensTheBoxInTheCornerWithTheCurrentJob) {
  start_at(25);
  my().land.set(25, state::temple);
  my().job = 3;
  tick();
  fake.tape.clear();
  click("tochi_b");
  EXPECT_EQ(seen(), (Seen{"se key.wav", "job_box.move 0,0", "se key.wav",
                          "moji_l.text どの人生を送りますか？\r貴方なたは今【盗賊】です。",
                          "job_box.show", "job_b.hide", "job_ex_b.hide"}));
  // The box's own label carries the message from the next refresh on.
  EXPECT_EQ(text("moji_l2"), "どうする？");
  tick();
  EXPECT_EQ(text("moji_l2"), "どの人生を送りますか？\r貴方なたは今【盗賊】です。");
  EXPECT_TRUE(fake.ui.questions().empty());
}

// The limit lies between 69 and 70. Button12 comes and goes with job_b, while Button2 is there at
// each of these metres.
TEST_F(Temple, UpperJobsFromMetre70) {
  const std::pair<std::int32_t, bool> cases[] = {{25, false}, {50, false}, {69, false},
                                                 {70, true},  {75, true},  {100, true}};
  for (auto [dist, upper] : cases) {
    open_at(dist);
    EXPECT_TRUE(shown("job_box")) << dist;
    EXPECT_EQ(shown("job_b"), upper) << dist;
    EXPECT_EQ(shown("Button12"), upper) << dist;
    EXPECT_TRUE(shown("Button2")) << dist;
  }
}

TEST_F(Temple, SpecialJobOnceTheTwelveJobLevelsAddUpTo60) {
  // Eleven jobs at level 5 make 55, so a last level of 4 gives 59, 5 gives 60 and 6 gives 61.
  for (auto [last_level, special] : {std::pair{4, false}, {5, true}, {6, true}}) {
    start_at(75);
    for (int job = 1; job <= 11; ++job) my().job_lv.set(job, 5);
    my().job_lv.set(12, last_level);
    // The thirteenth job must not count: its level would lift the first case from 59 to 60 and
    // show the button too early.
    my().job_lv.set(13, 1);
    my().land.set(75, state::temple);
    tick();
    click("tochi_b");
    EXPECT_EQ(shown("job_ex_b"), special) << last_level;
  }
}

TEST_F(Temple, EveryJobButtonTakesItsJobForItsStones) {
  struct Case {
    const char* button;
    std::int32_t job;
    std::int32_t stones;
    std::int32_t points;
    const char* name;
  };
  // The points equal the job's number up to job 10; jobs 11, 12 and 13 give 15, 20 and 30.
  const Case cases[] = {
      {"Button2", 1, 1, 1, "ナイト"},
      {"bb", 2, 1, 2, "シスター"},
      {"Button4", 3, 1, 3, "盗賊"},
      {"Button6", 4, 1, 4, "拳法家"},
      {"Button7", 5, 2, 5, "ウィザードリィ"},
      {"Button8", 6, 2, 6, "野生児"},
      {"Button13", 7, 2, 7, "アーサー"},
      {"Button10", 8, 1, 8, "エンジェル"},
      {"Button11", 9, 2, 9, "影"},
      {"Button5", 10, 1, 10, "拳を極めし者"},
      {"Button9", 11, 3, 15, "ネクロマンサー"},
      {"Button12", 12, 4, 20, "ＴＯＲＡ"},
      {"job_ex_b", 13, 3, 30, "ｻﾞﾝﾄﾞﾘｱ"},
  };
  for (const Case& c : cases) {
    open_at(75);
    // Exactly the cost, so that 0 stones are left after the change.
    my().ten = c.stones;
    my().point = 100;
    fake.tape.clear();
    fake.ui.answer(Answer::yes);
    click(c.button);
    EXPECT_EQ(seen(), (Seen{"se key.wav", "confirm 転生しますか？",
                            std::string("typed ゾエルは【") + c.name + "】に転生を遂げた。",
                            "se next.wav"}))
        << c.button;
    EXPECT_EQ(my().job, c.job);
    EXPECT_EQ(my().ten, 0) << c.button;
    EXPECT_EQ(my().point, 100 + c.points) << c.button;
    EXPECT_TRUE(shown("job_box"));

    // One stone less is refused with the text of the cost.
    my().ten = c.stones - 1;
    // The box is still open, so the same button can be clicked again; the job is put back to 0 so
    // that a change despite the refusal would show.
    my().job = 0;
    fake.tape.clear();
    fake.ui.answer(Answer::yes);
    click(c.button);
    EXPECT_EQ(seen(), (Seen{"se key.wav", "confirm 転生しますか？", "se but.wav",
                            "moji_l.text 転生石が足りません。（転生石が" +
                                std::to_string(c.stones) + "個必要です）"}))
        << c.button;
    EXPECT_EQ(my().job, 0);
    EXPECT_EQ(my().ten, c.stones - 1);
    EXPECT_EQ(my().point, 100 + c.points);
  }
}

TEST_F(Temple, NoChangesNothing) {
  open_at(75);
  // More than the 4 stones that Button12 costs, so only the answer stops the change.
  my().ten = 9;
  fake.tape.clear();
  fake.ui.answer(Answer::no);
  click("Button12");
  EXPECT_EQ(seen(), (Seen{"se key.wav", "confirm 転生しますか？", "se but.wav"}));
  EXPECT_EQ(my().job, 0);
  EXPECT_EQ(my().ten, 9);
}

TEST_F(Temple, RetakingTheHeldJobCostsAgainAndChangesNothingElse) {
  open_at(30);
  my().job = 3;
  my().ten = 5;
  my().point = 10;
  // A copy taken before the click, corrected below by the expected changes. Comparing the two
  // saves then covers each field that is saved, not just those named here.
  state::tmy before = my();
  fake.ui.answer(Answer::yes);
  click("Button4");
  // A typed message leaves one pause of 500 on the tape, so this counts the messages.
  EXPECT_EQ(fake.tape.matching("pause 500").size(), 1u);
  EXPECT_EQ(my().job, 3);
  EXPECT_EQ(my().ten, 4);
  EXPECT_EQ(my().point, 13);
  before.ten = 4;
  before.point = 13;
  EXPECT_EQ(state::write_save(my()), state::write_save(before));
}

// Button10 costs 1 stone and gives 8 points. Hit points, magic, level and gold get unusual values
// first, so that a refill or a reset would show in the saves.
TEST_F(Temple, TheAngelChangesTheJobAlone) {
  open_at(80);
  my().hp = 7;
  my().max_hp = 33;
  my().mp = 1;
  my().max_mp = 12;
  my().lv = 9;
  my().gold = 456;
  my().ten = 1;
  state::tmy before = my();
  fake.ui.answer(Answer::yes);
  click("Button10");
  before.job = 8;
  before.ten = 0;
  before.point += 8;
  EXPECT_EQ(state::write_save(my()), state::write_save(before));
}

// The job levels belong to the jobs; the panel shows the new job only at the next refresh.
TEST_F(Temple, JobLevelsStayWithTheirJobsAndShowAfterTheRefresh) {
  open_at(30);
  my().job = 3;
  my().job_lv.set(3, 4);
  // Two stones pay for two changes, to ナイト and back to 盗賊.
  my().ten = 2;
  tick();
  fake.ui.answer(Answer::yes);
  click("Button2");
  // The record already holds the new job, but the panel still shows the text of the last tick.
  EXPECT_TRUE(text("state_l").starts_with("ゾエル\rJOB:盗賊 Lv:4\r"));
  tick();
  EXPECT_TRUE(text("state_l").starts_with("ゾエル\rJOB:ナイト Lv:1\r"));
  EXPECT_EQ(text("moji_l2"), "ゾエルは【ナイト】に転生を遂げた。");
  fake.ui.answer(Answer::yes);
  click("Button4");
  tick();
  // The level 4 of job 3 was kept while another job was held.
  EXPECT_TRUE(text("state_l").starts_with("ゾエル\rJOB:盗賊 Lv:4\r"));
  EXPECT_EQ(my().job_lv.get(1), 1);
}

TEST_F(Temple, BackClosesTheBoxAndItsLabelKeepsTheLastText) {
  open_at(50);
  // This refresh copies the opening message into the box's label, whose text is checked at the
  // end.
  tick();
  fake.tape.clear();
  click("Button14");
  EXPECT_EQ(seen(), (Seen{"se but.wav", "job_box.hide", "moji_l.text どうしますか？"}));
  // With the box closed the refresh no longer copies the message, so the label keeps the question
  // and not "どうしますか？".
  tick();
  EXPECT_EQ(text("moji_l2"), "どの人生を送りますか？\r貴方なたは今【旅人】です。");
  // Closing only hides the box; it stays in the corner where opening moved it.
  EXPECT_EQ(main_window().group("job_box").geometry().left, 0);
}

}  // namespace
