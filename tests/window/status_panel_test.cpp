/*
 * Puts values into the running game's record, calls refresh_status and reads the main window's
 * controls back. A refresh also corrects the record: points are clamped before they are drawn, but
 * HP, MP and the job level are capped after the text is built, so an excess shows once and is gone
 * at the next refresh. Tests that depend on this order count their refreshes.
 */
#include <gtest/gtest.h>

#include "window/game_fixture.h"

namespace {

using testing_game::GameTest;

// Every test starts from its own new game, but cases looped inside one test share the record, so
// values set by one case stay until the next overwrites them.
class StatusPanel : public GameTest {
 protected:
  void SetUp() override { start_with(fresh_record()); }
};

TEST_F(StatusPanel, ShowsTheWholeRecord) {
  my().gold = 120;
  my().ten = 3;
  my().point = 4500;
  form1().refresh_status();
  // The expected text also fixes the new game's starting values, which later tests rely on: level
  // 1, HP 10/10, MP 2/2 and owned land at 1m.
  EXPECT_EQ(text("state_l"),
            "ゾエル\rJOB:旅人 Lv:1\rLV:1 exp:0/99\rHP:10/10\r\rMP:2/2\r距離:1m\r所有地");
  EXPECT_EQ(text("rank_l"), "4500点 ,Rank>????");
  EXPECT_EQ(text("gold_l"), "GOLD:120円");
  EXPECT_EQ(text("ten_l"), "転生石:3コ");
  EXPECT_EQ(sjis::to_utf8(button("tochi_b").text()), "宿を取る(-1円)");
  EXPECT_TRUE(main_window().picture("house_cg").visible());
  EXPECT_FALSE(main_window().picture("muhou_cg").visible());
  EXPECT_FALSE(main_window().picture("ten_cg").visible());
  EXPECT_EQ(text("e_state_l"), "");
}

TEST_F(StatusPanel, LandKindsChooseTheButtonTextAndTheIcon) {
  struct Case {
    std::int32_t kind;
    const char* word;
    const char* button;
    const char* icon;
  };
  const Case cases[] = {{0, "無法地帯", "この土地を買う", "muhou_cg"},
                        {1, "所有地", "宿を取る(-7円)", "house_cg"},
                        {2, "神殿", "転生", "ten_cg"}};
  // The inn's price follows the level: level 7 gives -7円, as level 1 gave -1円 above.
  my().lv = 7;
  my().dist = 30;
  for (const Case& c : cases) {
    // The land kind is looked up at the current distance, so the index has to match dist.
    my().land.set(30, c.kind);
    form1().refresh_status();
    EXPECT_TRUE(text("state_l").ends_with(std::string("\r") + c.word)) << c.word;
    EXPECT_EQ(sjis::to_utf8(button("tochi_b").text()), c.button);
    // Checking all three icons proves that the one from the previous case is hidden again.
    for (const char* icon : {"muhou_cg", "house_cg", "ten_cg"}) {
      EXPECT_EQ(main_window().picture(icon).visible(), std::string(icon) == c.icon) << c.word;
    }
  }
}

TEST_F(StatusPanel, PointsAreClampedBeforeTheyShow) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {-3, "0点 ,Rank>よわっち戦士"},
      {0, "0点 ,Rank>よわっち戦士"},
      {4001, "4001点 ,Rank>????"},
      {1000000000, "999999999点 ,Rank>????"},
  };
  for (auto [points, shown] : cases) {
    my().point = points;
    form1().refresh_status();
    EXPECT_EQ(text("rank_l"), shown);
  }
  // The clamp is written back to the record, not just to the label.
  EXPECT_EQ(my().point, 999999999);
}

TEST_F(StatusPanel, TextTurnsRedAtAFifthOfTheMaximum) {
  struct Case {
    std::int32_t max_hp, hp;
    toolkit::Color colour;
  };
  // The limit itself counts as red: a fifth of 10 is 2, so 2 is red and 3 is not. A fifth of 4 is
  // below 1, so 1 keeps the normal colour and 0 turns red.
  const Case cases[] = {
      {10, 3, 13762049}, {10, 2, 255}, {10, -5, 255}, {4, 1, 13762049}, {4, 0, 255}};
  for (const Case& c : cases) {
    my().max_hp = c.max_hp;
    my().hp = c.hp;
    form1().refresh_status();
    EXPECT_EQ(label("state_l").font_color(), c.colour) << c.hp << "/" << c.max_hp;
  }
}

TEST_F(StatusPanel, MasteredJobShowsMAndLevelsAboveFiveAreCappedAfterShowing) {
  my().job = 1;
  my().job_lv.set(1, 4);
  form1().refresh_status();
  EXPECT_TRUE(text("state_l").starts_with("ゾエル\rJOB:ナイト Lv:4\r"));
  // Level 6 is drawn as M first and only then cut to 5 in the record.
  my().job_lv.set(1, 6);
  my().job_lv.set(2, 9);  // not the current job: left alone
  form1().refresh_status();
  EXPECT_TRUE(text("state_l").starts_with("ゾエル\rJOB:ナイト Lv:M\r"));
  EXPECT_EQ(my().job_lv.get(1), 5);
  EXPECT_EQ(my().job_lv.get(2), 9);
}

TEST_F(StatusPanel, MagicAndExtraButtonsFollowTheMpMaximumAlone) {
  const std::tuple<std::int32_t, bool, bool> cases[] = {
      {2, false, false}, {3, true, false}, {4, true, false}, {5, true, true}};
  for (auto [max_mp, magic, extra] : cases) {
    my().max_mp = max_mp;
    // With no MP left the buttons still appear, so the current MP plays no part: a maximum of 3
    // shows the first button and 5 the second.
    my().mp = 0;
    form1().refresh_status();
    EXPECT_EQ(button("magic_b").visible(), magic) << max_mp;
    EXPECT_EQ(button("hatena_b").visible(), extra) << max_mp;
  }
}

TEST_F(StatusPanel, EnemyLineOnlyInAFight) {
  // The enemy's data stays filled in throughout, so in_battle alone decides whether the line is
  // shown or emptied.
  app.game().enemy.name = sjis::from_utf8("スライム");
  app.game().enemy.lv = 4;
  form1().refresh_status();
  EXPECT_EQ(text("e_state_l"), "");
  app.game().in_battle = 1;
  form1().refresh_status();
  EXPECT_EQ(text("e_state_l"), "スライム\rLV:4");
  app.game().in_battle = 0;
  form1().refresh_status();
  EXPECT_EQ(text("e_state_l"), "");
}

TEST_F(StatusPanel, CapsComeOneRefreshLateAndTheGaugeLagsItsMaximum) {
  headless::Gauge& bar = main_window().gauge("hp_l");
  // Gives the bar its maximum of 10, which the next refresh still cuts against.
  form1().refresh_status();
  EXPECT_EQ(bar.percent(), 100);
  // A level-up raises the maximum; a drug raises HP past it.
  my().max_hp = 12;
  my().hp = 15;
  my().mp = 9;
  form1().refresh_status();
  EXPECT_TRUE(text("state_l").find("HP:15/12") != std::string::npos);
  EXPECT_TRUE(text("state_l").find("MP:9/2") != std::string::npos);
  EXPECT_EQ(bar.progress(), 10);  // cut to the previous maximum for one refresh
  // The caps ran after the text was built: 15 becomes 12 and 9 becomes 2, ready for the next
  // refresh.
  EXPECT_EQ(my().hp, 12);
  EXPECT_EQ(my().mp, 2);
  form1().refresh_status();
  EXPECT_TRUE(text("state_l").find("HP:12/12") != std::string::npos);
  EXPECT_EQ(bar.progress(), 12);
  // HP has no lower cap here: the text shows -2 while the bar stops at 0.
  my().hp = -2;
  form1().refresh_status();
  EXPECT_EQ(bar.percent(), 0);
  EXPECT_TRUE(text("state_l").find("HP:-2/12") != std::string::npos);
}

TEST_F(StatusPanel, MirrorsTheMessageLineOnlyWhileTheJobBoxIsShown) {
  label("moji_l").set_text(sjis::from_utf8("一"));
  form1().refresh_status();
  // With the box hidden nothing is copied, so the second label keeps its starting text.
  EXPECT_EQ(text("moji_l2"), "どうする？");
  main_window().group("job_box").set_visible(true);
  form1().refresh_status();
  EXPECT_EQ(text("moji_l2"), "一");
  main_window().group("job_box").set_visible(false);
  label("moji_l").set_text(sjis::from_utf8("二"));
  form1().refresh_status();
  // Hiding the box stops the copying but doesn't clear the text copied last.
  EXPECT_EQ(text("moji_l2"), "一");
}

// Distance 9000 reads as land kind 0, and job -4 gives an empty name and level 0.
TEST_F(StatusPanel, IndexesOutsideTheTablesShowEmptyValues) {
  my().dist = 9000;
  my().job = -4;
  form1().refresh_status();
  EXPECT_EQ(text("state_l"),
            "ゾエル\rJOB: Lv:0\rLV:1 exp:0/99\rHP:10/10\r\rMP:2/2\r距離:9000m\r無法地帯");
  // The refresh's level cap also ran with this index and must not have stored anything under it.
  EXPECT_EQ(my().job_lv.get(-4), 0);
}

TEST_F(StatusPanel, TimerTickRefreshes) {
  ASSERT_FALSE(fake.ui.timers().empty());  // the main window makes its timer first
  headless::Timer& timer = *fake.ui.timers()[0];
  EXPECT_EQ(timer.interval_ms(), 10);
  // No direct refresh follows, so the new text can only come from the tick.
  my().gold = 55;
  timer.tick();
  EXPECT_EQ(text("gold_l"), "GOLD:55円");
}

TEST_F(StatusPanel, UnchangedValuesChangeNothing) {
  // The first refresh brings the controls up to date; the second must then record no event at all.
  // The timer's going to sleep depends on such a quiet refresh.
  form1().refresh_status();
  fake.tape.clear();
  form1().refresh_status();
  EXPECT_TRUE(fake.tape.events().empty());
}

}  // namespace
