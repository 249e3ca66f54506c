/*
 * Plays story chapters in the game's story window on a fake platform and compares the tape of what
 * happened there, in order: windows, pictures, sounds, texts and pauses. A chapter is written as a
 * file, opened, and moved on by clicking OK until "end" brings the main window back or "clear"
 * starts the staff roll, which the tests drive by ticking its timer. Many comparisons take the
 * whole tape, so it is cleared before the step under test. The later classes switch the language
 * between texts, during the roll and inside a pause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/game_fixture.h"

namespace {

using testing_game::GameTest;
using Tape = std::vector<std::string>;

// Opening a chapter starts with these, both picture areas painted black. They come before the
// chapter is read, so they are on the tape even when it cannot be.
const Tape kBlankPictures = {"kao: brush 0x000000",        "kao: pen 0x000000",
                             "kao: rectangle 0,0,150,300", "hai: brush 0x000000",
                             "hai: pen 0x000000",          "hai: rectangle 0,0,300,200"};
// The message of the file error with the full stop that the error box adds.
const char* const kNotFound = "ﾌｧｲﾙが見つかりません.";

// The tape of typing a text frame by frame over the text shown: each new prefix, then the
// repaint and 15 ms.
Tape typing(const std::vector<std::string>& frames, std::string shown = "") {
  Tape tape;
  for (const std::string& frame : frames) {
    if (frame != shown) tape.push_back("moji_l.text " + frame);
    shown = frame;
    tape.push_back("Form2.repaint");
    tape.push_back("pause 15");
  }
  return tape;
}

Tape joined(std::initializer_list<Tape> parts) {
  Tape all;
  for (const Tape& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A game on its game screen, with the pictures face.bmp, face2.bmp and bg.bmp in cg.
class StoryWindow : public GameTest {
 protected:
  void SetUp() override {
    // Makes the fake fail to load a picture whose file is missing, which the tests about lost
    // pictures rely on.
    fake.ui.options.files_must_exist = true;
    for (const char* picture : {"face.bmp", "face2.bmp", "bg.bmp"}) {
      // The tests need the file to be there, and its content does not matter to them.
      folder.write(std::string("cg/") + picture, "BM");
    }
    start_with(fresh_record());
    button("BitBtn2").click();
    // Drops what starting the game put on the tape, so each test begins with an empty one.
    fake.tape.clear();
  }

  // Chapter n from its lines, written in UTF-8 and stored as the game's Shift-JIS with CR LF.
  void write_chapter(int n, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    folder.write("dat/story" + std::to_string(n) + ".dat", sjis::from_utf8(text));
  }

  // Opens the chapter as the game's handlers do and clears the tape.
  void open(int n) {
    // An ASSERT in a helper leaves the helper alone and not the test, so the test runs on after a
    // failure here. The same holds for press_ok.
    ASSERT_TRUE(form1().open_story(n));
    fake.tape.clear();
  }

  void press_ok() {
    // A player can only click a button that is on screen. Without this check a test could move a
    // chapter on that is really stuck.
    ASSERT_TRUE(story_window().visible() && story("ok_b").visible());
    story("ok_b").click();
  }

  headless::Window& story_window() { return fake.ui.window("Form2"); }
  headless::Button& story(const std::string& name) { return story_window().button(name); }
  std::string story_text() { return sjis::to_utf8(story_window().label("moji_l").text()); }
  story::TForm2& form2() { return app.form2(); }
  headless::Timer& roll_timer() {
    for (const auto& timer : fake.ui.timers()) {
      // The timer is known by its interval alone, so no other timer created before it may have 100
      // ms.
      if (timer->interval_ms() == 100) return *timer;
    }
    throw std::logic_error("no staff roll timer");
  }
};

TEST_F(StoryWindow, IsBuiltHiddenAsItsDesignSays) {
  headless::Window& w = story_window();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(w.spec().caption, "STORY MODE BOX");
  EXPECT_EQ(w.spec().client_width, 455);
  EXPECT_EQ(w.spec().client_height, 307);
  EXPECT_EQ(w.spec().background, 0x000000u);
  EXPECT_EQ(w.names(), (Tape{"kao", "hai", "moji_l", "ok_b", "kao_bak", "hai_bak"}));
  EXPECT_EQ(w.picture("kao").geometry(), (toolkit::Geometry{0, 4, 150, 300}));
  EXPECT_EQ(w.picture("hai").geometry(), (toolkit::Geometry{152, 4, 300, 200}));
  EXPECT_FALSE(w.picture("kao_bak").visible());
  EXPECT_FALSE(w.picture("hai_bak").visible());

  const toolkit::LabelSpec& text = w.label("moji_l").spec();
  EXPECT_EQ(text.geometry, (toolkit::Geometry{152, 208, 301, 97}));
  // The label starts out with its own name as text, which is why opening a chapter has to empty
  // it.
  EXPECT_EQ(text.text, "moji_l");
  EXPECT_EQ(text.background, 0x000000u);
  EXPECT_EQ(text.font, (toolkit::Font{.height = 19, .color = 0x00FF00, .style = toolkit::bold}));
  EXPECT_TRUE(text.word_wrap);

  const toolkit::ButtonSpec& ok = story("ok_b").spec();
  EXPECT_EQ(ok.geometry, (toolkit::Geometry{364, 276, 89, 29}));
  EXPECT_EQ(ok.text, "OK");
  EXPECT_EQ(ok.font->height, 12);
  EXPECT_EQ(ok.font->style, toolkit::bold | toolkit::italic);
  EXPECT_TRUE(story("ok_b").visible());

  EXPECT_FALSE(roll_timer().enabled());
}

TEST_F(StoryWindow, AFirstTextWithoutAFaceStandsBesideTheBlackFaceArea) {
  write_chapter(1, {"", "やあ", "end", ""});
  // The main window has a label of the same name. Its text must not leak into the story window.
  label("moji_l").set_text(sjis::from_utf8("どうする？"));
  fake.tape.clear();
  EXPECT_TRUE(form1().open_story(1));
  // The label was just emptied, so the first, empty frame writes no text. OK is visible already,
  // so no event shows it again.
  EXPECT_EQ(fake.tape.events(), joined({kBlankPictures,
                                        {"Form1.hide", "Form2.show", "moji_l.text "},
                                        typing({"", "や", "やあ"})}));
  EXPECT_TRUE(story("ok_b").visible());
  // The position is that of the record whose text is on screen, not of the next one.
  EXPECT_EQ(form2().story_pos, 0);
  EXPECT_FALSE(main_window().visible());
}

TEST_F(StoryWindow, BackgroundMusicAndFaceRunWithoutAnOkBetweenThem) {
  write_chapter(1, {"hai", "bg.bmp", "mid", "theme.mid", "face.bmp", "ね", "end", ""});
  EXPECT_TRUE(form1().open_story(1));
  Tape zoom = {"hai_bak.load bg.bmp"};
  // Left, top, right and bottom of the part copied. It opens from the centre of a 60 by 50
  // picture, 30,25, by 6 and 5 pixels to each side per step, until the sixth step shows the
  // picture whole.
  const char* sources[] = {"30,25,30,25", "24,20,36,30", "18,15,42,35",
                           "12,10,48,40", "6,5,54,45",   "0,0,60,50"};
  for (const char* source : sources) {
    zoom.push_back(std::string("hai: copy_rect 0,0,300,200 <- hai_bak ") + source);
    zoom.push_back("Form2.repaint");
    zoom.push_back("pause 100");
  }
  // The face comes in one copy without a zoom, its 75 by 150 picture stretched over the area of
  // 150 by 300.
  EXPECT_EQ(fake.tape.events(),
            joined({kBlankPictures,
                    {"Form1.hide", "Form2.show", "moji_l.text "},
                    zoom,
                    {"bgm.open theme.mid", "bgm.play theme.mid", "kao_bak.load face.bmp",
                     "kao: copy_rect 0,0,150,300 <- kao_bak 0,0,75,150"},
                    typing({"", "ね"})}));
  // Records 0 and 1 were commands and ran straight through; record 2 has the text that waits for
  // OK.
  EXPECT_EQ(form2().story_pos, 2);
}

TEST_F(StoryWindow, TextsTakeOneFramePerTwoBytesAndOneMore) {
  struct Case {
    const char* text;
    std::vector<std::string> frames;
  };
  // Frames are taken at 0, 2, 4 bytes and so on, and a character cut in half is left out. In
  // Shift-JIS "aあいb" has 6 bytes: 2 bytes show "a", 4 show "aあ", 6 show it all. An odd length is
  // rounded up, so "a" takes two frames.
  const Case cases[] = {
      {"", {""}},
      {"a", {"", "a"}},
      {"あい", {"", "あ", "あい"}},
      {"aあいb", {"", "a", "aあ", "aあいb"}},
  };
  for (const Case& c : cases) {
    // With another text in the label and OK hidden, both the emptying of the label and the return
    // of the button leave an event on the tape.
    form2().moji_l.set_text("x");
    story_window().button("ok_b").set_visible(false);
    fake.tape.clear();
    form2().type_text(sjis::from_utf8(c.text));
    EXPECT_EQ(fake.tape.events(), joined({typing(c.frames, "x"), {"ok_b.show"}})) << c.text;
  }
}

TEST_F(StoryWindow, OkHidesItselfPlaysItsSoundAndRunsTheNextText) {
  write_chapter(1, {"face.bmp", "一", "", "二", "face2.bmp", "三", "end", ""});
  open(1);
  press_ok();
  // OK is hidden and repainted away before the sound and the typing, so it is not on screen while
  // the text grows. The second record names no face, so the old one stays and no picture event
  // appears.
  EXPECT_EQ(fake.tape.events(), joined({{"ok_b.hide", "Form2.repaint", "se key.wav"},
                                        typing({"", "二"}, "一"),
                                        {"ok_b.show"}}));
  EXPECT_EQ(form2().story_pos, 1);
  press_ok();
  EXPECT_EQ(story_window().picture("kao_bak").loaded(), "face2.bmp");
  EXPECT_EQ(story_text(), "三");
}

TEST_F(StoryWindow, EndGivesTheMainWindowBackAsItWasAndTheNextChapterStartsAtItsTop) {
  write_chapter(1, {"face.bmp", "一", "end", ""});
  write_chapter(2, {"", "二の一", "end", ""});
  // The button and the text are set to something unusual, to show that the end of a chapter brings
  // the window back as it was and does not reset it.
  button("go_b").set_visible(false);
  label("moji_l").set_text(sjis::from_utf8("勝った"));
  open(1);
  press_ok();
  EXPECT_EQ(fake.tape.events(),
            (Tape{"ok_b.hide", "Form2.repaint", "se key.wav", "Form2.hide", "Form1.show"}));
  // Back at 0, so that the next chapter starts with its first record.
  EXPECT_EQ(form2().story_pos, 0);
  EXPECT_FALSE(button("go_b").visible());
  EXPECT_EQ(text("moji_l"), "勝った");

  open(2);
  EXPECT_EQ(story_text(), "二の一");
  EXPECT_EQ(form2().story_pos, 0);
  EXPECT_TRUE(story("ok_b").visible());
}

TEST_F(StoryWindow, AShortFileGoesOnWithEmptyTextsAndEndsAfterItsLastRecord) {
  write_chapter(1, {"face.bmp", "ひとこと"});
  open(1);
  press_ok();
  // The file has one record, and the other 512 are empty. An empty command with an empty text is
  // still a text and waits for its own OK.
  EXPECT_EQ(form2().story_pos, 1);
  EXPECT_EQ(story_text(), "");
  EXPECT_EQ(fake.tape.events(), joined({{"ok_b.hide", "Form2.repaint", "se key.wav"},
                                        typing({""}, "ひとこと"),
                                        {"ok_b.show"}}));
  // 511 clicks, from record 1 to record 512, the last. One more click leaves the records and ends
  // the chapter just as "end" would.
  for (int pos = 2; pos <= 512; ++pos) press_ok();
  EXPECT_EQ(form2().story_pos, 512);
  EXPECT_TRUE(story_window().visible());
  fake.tape.clear();
  press_ok();
  EXPECT_EQ(fake.tape.events(),
            (Tape{"ok_b.hide", "Form2.repaint", "se key.wav", "Form2.hide", "Form1.show"}));
  EXPECT_EQ(form2().story_pos, 0);
}

TEST_F(StoryWindow, CommandsRunningPastTheLastRecordEndTheChapter) {
  std::vector<std::string> lines = {"face.bmp", "はじめ"};
  // Fills records 1 to 512 with a command that stops the music, so no text and no "end" is left to
  // halt on.
  for (int i = 1; i < 513; ++i) lines.insert(lines.end(), {"mid", "not"});
  write_chapter(1, lines);
  open(1);
  press_ok();
  // A single OK runs all 512 commands, and running past the last record then closes the story.
  EXPECT_EQ(fake.tape.matching("bgm.stop").size(), 512u);
  EXPECT_EQ(fake.tape.events().back(), "Form1.show");
  EXPECT_FALSE(story_window().visible());
}

TEST_F(StoryWindow, CommandsAreComparedExactly) {
  // Neither "End" nor "end " with its blank is the command "end". Both are taken as names of face
  // pictures, which fail to load, and their texts are shown.
  write_chapter(1, {"End", "大文字", "end ", "空白"});
  open(1);
  EXPECT_EQ(story_window().picture("kao_bak").loaded(), "");  // End is no picture of cg
  EXPECT_EQ(story_text(), "大文字");
  press_ok();
  EXPECT_EQ(story_text(), "空白");
  EXPECT_TRUE(story_window().visible());
}

TEST_F(StoryWindow, APictureThatCannotBeLoadedShowsTheErrorAndTheChapterGoesOn) {
  write_chapter(1, {"hai", "nothing.bmp", "lost.bmp", "顔なし", "end", ""});
  EXPECT_TRUE(form1().open_story(1));
  // A background that fails shows its box and then neither zooms nor pauses. The face after it
  // fails in the same way, and the text is typed all the same.
  EXPECT_EQ(fake.tape.events(),
            joined({kBlankPictures,
                    {"Form1.hide", "Form2.show", "moji_l.text ", "hai_bak.load failed nothing.bmp",
                     std::string("error ") + kNotFound, "kao_bak.load failed lost.bmp",
                     std::string("error ") + kNotFound},
                    typing({"", "顔", "顔な", "顔なし"})}));
  EXPECT_TRUE(story("ok_b").visible());
}

TEST_F(StoryWindow, PicturesWhoseNamesTheSystemCannotResolveAreNotFound) {
  // 304 bytes, more than the 255 that common Linux file systems allow for a name.
  const std::string too_long = std::string(300, 'a') + ".bmp";
  // A link to itself. Following it ends in an error from the system, which must come out as "not
  // found" and not as an exception.
  std::filesystem::create_symlink("loop.bmp", folder.path() / "cg/loop.bmp");
  write_chapter(1, {"hai", "loop.bmp", too_long, "文", "loop.bmp", "次", "end", ""});
  ASSERT_TRUE(form1().open_story(1));
  EXPECT_EQ(story_text(), "文");
  press_ok();
  EXPECT_EQ(story_text(), "次");
  // One box for the background and one for each of the two faces.
  EXPECT_EQ(fake.ui.errors(), Tape(3, kNotFound));
}

// A script may only name files of its own folders.
TEST_F(StoryWindow, PictureNamesThatLeaveCgAreRefusedUnread) {
  // The file exists, so a path that was followed would load. The refusal must come from the name
  // itself.
  folder.write("outside.bmp", "BM");
  const std::string names[] = {"../outside.bmp", "sub/face.bmp", "..\\outside.bmp",
                               (folder.path() / "outside.bmp").string()};
  for (const std::string& name : names) {
    // Each name is tried as a background and as a face, hence two boxes.
    write_chapter(1, {"hai", name, name, "文", "end", ""});
    fake.tape.clear();
    ASSERT_TRUE(form1().open_story(1));
    // A failed load leaves an event with the same beginning, so an empty result means that no load
    // was even tried.
    EXPECT_TRUE(fake.tape.matching("hai_bak.load").empty()) << name;
    EXPECT_TRUE(fake.tape.matching("kao_bak.load").empty()) << name;
    EXPECT_EQ(fake.tape.matching("error "), (Tape(2, std::string("error ") + kNotFound))) << name;
    EXPECT_EQ(story_text(), "文");
    // Moves on to "end", so that the next name starts from a closed story window.
    press_ok();
  }
}

TEST_F(StoryWindow, AChapterThatCannotBeReadLeavesTheMainWindowAsItWas) {
  EXPECT_FALSE(form1().open_story(5));
  // The windows change places only after the chapter has been read, so neither a hide nor a show
  // is on the tape.
  EXPECT_EQ(fake.tape.events(), joined({kBlankPictures, {std::string("error ") + kNotFound}}));
  EXPECT_FALSE(story_window().visible());
  EXPECT_TRUE(main_window().visible());
}

TEST_F(StoryWindow, AChapterWithATextLongerThanTheWindowCanHoldIsNotPlayed) {
  // The long text is in the second record, but the whole chapter is checked before it is shown, so
  // not even the first text appears.
  write_chapter(1, {"face.bmp", "はじめ", "", std::string(story::kMaxTextBytes + 1, 'a')});
  EXPECT_FALSE(form1().open_story(1));
  EXPECT_EQ(fake.tape.events(),
            joined({kBlankPictures, {"error story1.datの4行目の文章が長すぎます."}}));
  EXPECT_FALSE(story_window().visible());
  EXPECT_TRUE(main_window().visible());
}

// The step onto metre 100 stops where the chapter fails, so the walk is not left without buttons.
TEST_F(StoryWindow, AFinalChapterThatCannotBeReadLeavesTheWalkingButtons) {
  // No chapter file exists in this test, so whichever chapter this step opens cannot be read.
  my().dist = 99;
  my().story = 6;
  // The draws the step makes, in order, as pairs of bound and result. They have to match the calls
  // the code makes.
  for (auto [bound, value] : {std::pair{50, 0}, {50, 0}, {25, 0}, {25, 0}}) {
    fake.random.expect(bound, value);
  }
  form1().go_bClick();
  EXPECT_EQ(fake.ui.errors(), (Tape{kNotFound}));
  EXPECT_TRUE(button("go_b").visible());
  EXPECT_TRUE(button("back_b").visible());
  EXPECT_TRUE(main_window().visible());
  EXPECT_FALSE(story_window().visible());
}

TEST_F(StoryWindow, ClearStartsTheStaffRollAndTheWindowStays) {
  write_chapter(7, {"", "おしまい", "clear", "", "", "その後"});
  open(7);
  press_ok();
  // OK stays hidden after the click, since no text follows that would bring it back.
  EXPECT_EQ(fake.tape.events(), (Tape{"ok_b.hide", "Form2.repaint", "se key.wav", "timer 100 on"}));
  EXPECT_TRUE(roll_timer().enabled());
  // No line is drawn yet; the first one comes with the first tick.
  EXPECT_EQ(form2().roll_tick, 0);
  EXPECT_TRUE(story_window().visible());
  EXPECT_FALSE(main_window().visible());
  EXPECT_FALSE(story("ok_b").visible());
}

class StaffRoll : public StoryWindow {
 protected:
  // Starts the roll over the lines of staff.
  void roll(const std::vector<std::string>& staff) {
    // The lines go straight into the table, so no staff.dat is needed.
    for (std::size_t i = 0; i < staff.size(); ++i) {
      app.game().staff.set(static_cast<std::int64_t>(i), sjis::from_utf8(staff[i]));
    }
    // "clear" is the first record, so opening the chapter starts the roll without a click.
    write_chapter(7, {"clear", ""});
    open(7);
  }
  // Ticks until the roll stops; the number of ticks it took.
  int run_roll() {
    int ticks = 0;
    // Ends only when the roll switches its own timer off. The tick that does so is counted.
    while (roll_timer().enabled()) {
      roll_timer().tick();
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(StaffRoll, ALineEvery25TicksFromTheFirstUntilEnd) {
  roll({"一", "二", "三", "end", "四"});
  roll_timer().tick();
  // The font is set up once, on the first tick. Each line is drawn near the bottom, at row 180,
  // and a copy of the picture onto itself one row higher makes the scroll.
  const Tape first_tick = {
      "hai: brush 0x000000",    "hai: font_color 0xFFFFFF",
      "hai: font_size 12",      "hai: font_style 1",
      "hai: text_out 0,180 一", "hai: copy_rect 0,0,300,199 <- hai 0,1,300,200"};
  EXPECT_EQ(fake.tape.events(), first_tick);
  fake.tape.clear();
  roll_timer().tick();
  EXPECT_EQ(fake.tape.events(), (Tape{"hai: copy_rect 0,0,300,199 <- hai 0,1,300,200"}));

  // Lines come on ticks 1, 26 and 51, and tick 76 finds "end". Two ticks were made above, so 74
  // remain. The tick that finds "end" stops the timer and scrolls no more.
  EXPECT_EQ(run_roll(), 74);
  EXPECT_EQ(form2().roll_tick, 76);
  EXPECT_EQ(fake.tape.matching("hai: text_out"),
            (Tape{"hai: text_out 0,180 二", "hai: text_out 0,180 三"}));
  EXPECT_EQ(fake.tape.matching("hai: copy_rect").size(), 74u);  // ticks 2 to 75
  EXPECT_EQ(fake.tape.events().back(), "timer 100 off");
  EXPECT_TRUE(story_window().visible());
}

TEST_F(StaffRoll, WithoutEndItStopsAfterTheLastLineOfTheTable) {
  std::vector<std::string> staff(256, "ー");
  roll(staff);
  // 25 ticks for each of the 256 lines and one more that finds the table at its end and stops.
  EXPECT_EQ(run_roll(), 256 * 25 + 1);
  EXPECT_EQ(fake.tape.matching("hai: text_out").size(), 256u);
  EXPECT_EQ(fake.tape.matching("hai: copy_rect").size(), 256u * 25);
}

// The game in the other language, as Ctrl+L switches it; the folder holds an English catalogue,
// empty: the story's texts come from the data files.
class StoryLanguage : public StaffRoll {
 protected:
  void SetUp() override {
    StaffRoll::SetUp();
    const char empty_catalogue[] = "\xde\x12\x04\x95\0\0\0\0\0\0\0\0\x14\0\0\0\x14\0\0\0";
    // The length is passed because the bytes contain zeros, at which a plain C string would end.
    // The one taken off is the literal's own terminator.
    folder.write("en/messages.mo", std::string(empty_catalogue, sizeof empty_catalogue - 1));
  }
  // The language is kept outside the fixture and outlives a test, so it is set back for the tests
  // that follow.
  void TearDown() override { text::set_language(text::Language::kJapanese); }

  void switch_language() {
    // Cleared before the switch, so that what the tape has afterwards came from the switch or
    // later.
    fake.tape.clear();
    ASSERT_FALSE(app.switch_language().has_value());
  }
  void write_english_chapter(int n, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Stored as it stands, without the conversion to Shift-JIS that the Japanese chapters get.
    folder.write("en/dat/story" + std::to_string(n) + ".dat", text);
  }
  // What a switch must not do to the game.
  Tape sounds_pauses_and_boxes() const {
    Tape found;
    for (const char* kind : {"se ", "bgm", "pause", "error", "message", "ask"}) {
      for (const std::string& event : fake.tape.matching(kind)) found.push_back(event);
    }
    return found;
  }
};

// The text shown stays; from the next "OK" on the chapter's texts come in the language of the
// moment, switch after switch, and the chapter runs its steps as before.
TEST_F(StoryLanguage, AChapterGoesOnInTheLanguageSwitchedTo) {
  write_chapter(1, {"face.bmp", "一", "", "二", "face2.bmp", "三", "", "四", "end", ""});
  write_english_chapter(
      1, {"face.bmp", "one", "", "two", "face2.bmp", "three", "", "four", "end", ""});
  open(1);
  switch_language();
  // The switch leaves the text on screen alone, and the position too.
  EXPECT_EQ(story_text(), "一");
  EXPECT_EQ(sounds_pauses_and_boxes(), Tape{});
  EXPECT_EQ(form2().story_pos, 0);
  press_ok();
  EXPECT_EQ(story_text(), "two");
  // Two switches in a row end in English again. What counts is the language at the moment of the
  // next OK.
  switch_language();
  switch_language();
  press_ok();
  EXPECT_EQ(story_text(), "three");
  EXPECT_EQ(story_window().picture("kao_bak").loaded(), "face2.bmp");
  switch_language();
  press_ok();
  EXPECT_EQ(story_text(), "四");
  // The position counts records and is carried over from one edition to the other, which works
  // only because both have the same steps.
  EXPECT_EQ(form2().story_pos, 3);
  press_ok();
  EXPECT_FALSE(story_window().visible());

  // The next chapter opens in the language of the moment, and a switch between chapters does
  // nothing to the story.
  write_chapter(2, {"", "二章", "end", ""});
  switch_language();
  EXPECT_EQ(sounds_pauses_and_boxes(), Tape{});
  open(2);
  // The language is English by now, but chapter 2 has no file in en/dat, so its Japanese text is
  // shown.
  EXPECT_EQ(story_text(), "二章");
}

// Where the other edition of the chapter cannot be read or runs other steps, the chapter ends in
// the language it began in, without a box.
TEST_F(StoryLanguage, AChapterWhoseOtherEditionDiffersGoesOnAsItBegan) {
  const std::vector<std::string> japanese = {"face.bmp", "一", "", "二", "end", ""};
  // No English file at all, another face, an extra step, and a text too long to be accepted. The
  // first has to stay first, since the folder keeps the files written for the later cases.
  const std::vector<std::vector<std::string>> english = {
      {},
      {"face2.bmp", "one", "", "two", "end", ""},
      {"face.bmp", "one", "hai", "bg.bmp", "", "two", "end", ""},
      {"face.bmp", "one", "", std::string(story::kMaxTextBytes + 1, 'a'), "end", ""},
  };
  for (std::size_t i = 0; i < english.size(); ++i) {
    write_chapter(1, japanese);
    if (!english[i].empty()) write_english_chapter(1, english[i]);
    open(1);
    switch_language();
    press_ok();
    EXPECT_EQ(story_text(), "二") << "case " << i;
    EXPECT_EQ(fake.ui.errors(), Tape{});
    press_ok();
    // Switches back to Japanese, so that the next case opens its chapter in that language again.
    switch_language();
  }
}

// After a switch the roll shows what a roll in the new language alone would: the ticks so far
// played again over the background it began on, every line anew; the roll goes on from there.
TEST_F(StoryLanguage, TheStaffRollIsDrawnAnewInTheLanguageSwitchedTo) {
  // The English list gets no "end", and the roll still stops on the tick that the Japanese list
  // sets.
  for (auto [line, english] : {std::pair{0, "One"}, {1, "Two"}, {2, "Three"}}) {
    app.game().english.staff.set(line, english);
  }
  roll({"一", "二", "三", "end"});
  // 30 ticks reach past the second line, drawn on tick 26, but not to the third on tick 51.
  for (int tick = 0; tick < 30; ++tick) roll_timer().tick();
  switch_language();
  const Tape black = {"hai: brush 0x000000", "hai: pen 0x000000", "hai: rectangle 0,0,300,200"};
  const Tape events = fake.tape.events();
  ASSERT_GE(events.size(), black.size());
  EXPECT_EQ(Tape(events.begin(), events.begin() + 3), black);
  EXPECT_EQ(fake.tape.matching("hai: text_out"),
            (Tape{"hai: text_out 0,180 One", "hai: text_out 0,180 Two"}));
  // The 30 ticks are drawn again at once, without pauses, and the tick count stays at 30.
  EXPECT_EQ(fake.tape.matching("hai: copy_rect").size(), 30u);
  EXPECT_EQ(sounds_pauses_and_boxes(), Tape{});
  EXPECT_EQ(form2().roll_tick, 30);
  EXPECT_TRUE(roll_timer().enabled());

  fake.tape.clear();
  // The roll stops on tick 76, so 46 are left after the first 30.
  EXPECT_EQ(run_roll(), 46);
  EXPECT_EQ(fake.tape.matching("hai: text_out"), (Tape{"hai: text_out 0,180 Three"}));

  // Switched back once the roll has stopped: every line in Japanese, as far as the roll came.
  switch_language();
  EXPECT_EQ(fake.tape.matching("hai: text_out"),
            (Tape{"hai: text_out 0,180 一", "hai: text_out 0,180 二", "hai: text_out 0,180 三"}));
  // Ticks 1 to 75 scrolled and tick 76 only stopped the roll, so 75 copies are repeated. Drawing
  // them must not start the timer again.
  EXPECT_EQ(fake.tape.matching("hai: copy_rect").size(), 75u);
  EXPECT_FALSE(roll_timer().enabled());
}

// The roll begins on the chapter's background as its last step showed it whole.
TEST_F(StoryLanguage, TheRollIsDrawnAnewOverTheChaptersBackground) {
  // The second background cannot be loaded. The first one stays in hai_bak and is what the roll
  // started on.
  write_chapter(7, {"hai", "bg.bmp", "hai", "missing.bmp", "clear", ""});
  open(7);
  roll_timer().tick();
  switch_language();
  // The background is copied whole in one step, without the zoom and its pauses, where a chapter
  // without one gets the black rectangle.
  EXPECT_EQ(fake.tape.events().front(), "hai: copy_rect 0,0,300,200 <- hai_bak 0,0,60,50");
}

// The story window alone, on a clock that switches the language at one of its pauses, as
// Ctrl+L may come while a text is typed.
class SwitchingClock final : public toolkit::Clock {
 public:
  SwitchingClock(toolkit::Clock& clock, std::function<void()> on_switch)
      : clock_(clock), on_switch_(std::move(on_switch)) {}
  void pause(int ms) override {
    clock_.pause(ms);
    // Counts down with every pause and fires once, on reaching 0. Starting from 0 it goes to -1
    // and does not fire, so a test must set the count before each run. The pause itself is passed
    // on first.
    if (--pauses_until_switch == 0) on_switch_();
  }
  int pauses_until_switch = 0;

 private:
  toolkit::Clock& clock_;
  std::function<void()> on_switch_;
};

// Stands in for the main window where a test needs none: it does nothing and agrees to close.
class NoMainWindow final : public story::MainWindow {
 public:
  bool close() override { return true; }
  void show() override {}
  void hide() override {}
  void play_se(const std::string&) override {}
  void play_bgm(const std::string&) override {}
};

TEST(StoryLanguageInAPause, ATextTypedWhileTheLanguageSwitchesEndsAsItBeganAndTheNextFollows) {
  fakes::TempFolder folder;
  folder.write("dat/story1.dat",
               sjis::from_utf8("hai\r\nbg.bmp\r\n\r\n一つ目の文\r\n\r\n二つ目\r\nend\r\n"));
  folder.write("en/dat/story1.dat", "hai\r\nbg.bmp\r\n\r\nthe first\r\n\r\nthe second\r\nend\r\n");
  folder.write("cg/bg.bmp", "BM");
  fakes::FakePlatform fake(folder.path());
  state::GameState game;
  NoMainWindow main;
  // Declared before the clock, whose callback uses it, and filled after it, because the form needs
  // the platform and the platform needs the clock. No pause may come before it is filled.
  std::unique_ptr<story::TForm2> form2;
  SwitchingClock clock(fake.clock, [&form2] {
    // The language is set first and the form told afterwards, so the form finds the new one when
    // it looks.
    text::set_language(text::other(text::language()));
    form2->follow_language();
  });
  toolkit::Platform platform{fake.ui,           clock,         fake.random,   fake.wave_mix,
                             fake.media_player, folder.path(), folder.path(), folder.path()};
  form2 = std::make_unique<story::TForm2>(platform, game, main);
  auto text = [&fake] { return sjis::to_utf8(fake.ui.window("Form2").label("moji_l").text()); };
  // The zoom makes pauses 1 to 6. The first text has 10 bytes and so six frames, pauses 7 to 12.
  // Pause 3 falls in the zoom before the text and pause 8 on its second frame.
  for (int at_pause : {3, 8}) {  // the background's zoom, the first text's typing
    SCOPED_TRACE(at_pause);
    clock.pauses_until_switch = at_pause;
    ASSERT_TRUE(form2->open_story(1));
    EXPECT_EQ(text::language(), text::Language::kEnglish);
    // Even a switch during the zoom, before the first character is typed, leaves this text in the
    // language in which the run of steps began.
    EXPECT_EQ(text(), "一つ目の文");
    form2->ok_bClick();
    EXPECT_EQ(text(), "the second");
    // Runs "end", so that the form can open the chapter again for the second round.
    form2->ok_bClick();
    text::set_language(text::Language::kJapanese);
  }
}

TEST_F(StoryWindow, ClosingTheStoryWindowClosesAndSavesTheMainWindow) {
  write_chapter(1, {"", "文", "end", ""});
  open(1);
  // Changed while the chapter is open, so this amount can reach the file only through the save
  // made on closing.
  my().gold = 777;
  // The story window passes the request on to the main window, which saves the game and closes.
  EXPECT_TRUE(story_window().close());
  EXPECT_TRUE(main_window().closed());
  state::tmy saved;
  ASSERT_TRUE(state::read_save(folder.read("dat/my.dat"), saved).ok);
  EXPECT_EQ(saved.gold, 777);
}

}  // namespace
