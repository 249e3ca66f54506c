/*
 * Runs the message line's typing and flashing effects on a started game and checks them through
 * the recorded tape of label writes, repaints and pauses. No real time needs to pass, because the
 * fake clock adds up the pauses. Tape entries are compared in order, so each test clears the tape
 * right before the effect whose first events it reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "window/game_fixture.h"

namespace {

using testing_game::GameTest;
using Tape = std::vector<std::string>;

class MessageLine : public GameTest {
 protected:
  void SetUp() override { start_with(fresh_record()); }
};

TEST_F(MessageLine, TypesTwoBytesEveryStepThenHolds) {
  struct Case {
    const char* text;
    Tape tape;
  };
  const Case cases[] = {
      {"", {"moji_l.text ", "Form1.repaint", "pause 15", "Form1.repaint", "pause 500"}},
      {"敵だ",
       {"moji_l.text ", "Form1.repaint", "pause 15", "moji_l.text 敵", "Form1.repaint", "pause 15",
        "moji_l.text 敵だ", "Form1.repaint", "pause 15", "Form1.repaint", "pause 500"}},
      // 5 bytes: 4 steps, the last shows all of them. The second step ends inside "あ".
      {"aあいb",
       {"moji_l.text ", "Form1.repaint", "pause 15", "moji_l.text a", "Form1.repaint", "pause 15",
        "moji_l.text aあ", "Form1.repaint", "pause 15", "moji_l.text aあいb", "Form1.repaint",
        "pause 15", "Form1.repaint", "pause 500"}},
  };
  for (const Case& c : cases) {
    // A non-empty start makes the opening write of an empty text a visible change; clearing the
    // tape afterwards drops this setup write.
    label("moji_l").set_text("x");
    fake.tape.clear();
    form1().show_msg(sjis::from_utf8(c.text));
    EXPECT_EQ(fake.tape.events(), c.tape) << c.text;
  }
}

TEST_F(MessageLine, FlashesEndInTheirRestingColours) {
  // Neither the flash colour nor white, so the white at the end must come from the flash itself.
  label("moji_l").set_color(0x123456);
  form1().flash_blue();
  EXPECT_EQ(label("moji_l").color(), 0xFFFFFFu);
  // 11 blue flashes in 220 ms make 20 ms for each.
  EXPECT_EQ(fake.clock.total_ms(), 220);
  EXPECT_EQ(fake.tape.matching("moji_l.color 0xFF0000").size(), 11u);

  label("moji_l").set_color(0x123456);
  form1().flash_black();
  EXPECT_EQ(label("moji_l").color(), 0xFFFFFFu);
  EXPECT_EQ(fake.tape.matching("moji_l.color 0x000000").size(), 11u);

  fake.tape.clear();
  form1().flash_cg();
  EXPECT_TRUE(main_window().picture("cg").visible());
  EXPECT_EQ(label("cg_bak").color(), 0x000000u);
  const Tape first_blink = {
      "cg_bak.color 0x0000FF", "cg.hide", "Form1.repaint", "pause 10", "cg.show",
      "Form1.repaint",         "pause 10"};
  EXPECT_EQ(Tape(fake.tape.events().begin(), fake.tape.events().begin() + 7), first_blink);
  EXPECT_EQ(fake.tape.matching("cg.hide").size(), 11u);
  // The background returns to black as the very last step, after the picture's final show.
  EXPECT_EQ(fake.tape.events().back(), "cg_bak.color 0x000000");
}

}  // namespace
