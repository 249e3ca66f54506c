#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <vector>

#include "fakes/other_user.h"
#include "window/game_fixture.h"

namespace {

using testing_game::GameTest;
using toolkit::Answer;
using Tape = std::vector<std::string>;

const char* const kNewGameQuestion =
    "新しくゲームをはじめます。もしこれまでのデータがあればそれは消去されます。よろしいですか？";

class TitleScreen : public GameTest {
 protected:
  // A game in progress at metre 40 with values a new game resets and values it keeps.
  static state::tmy game_in_progress() {
    state::tmy my = fresh_record();
    my.name = "Old";
    my.dist = 40;
    my.gold = 500;
    my.wins = 12;
    my.misc_n = 8;
    my.misc_b[3] = 200;
    my.job_lv.set(3, 4);
    return my;
  }
  void SetUp() override { start_with(game_in_progress()); }
};

TEST_F(TitleScreen, StartsWithTheTitleBoxOverTheWindow) {
  headless::Window& w = main_window();
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(w.group("start_box").geometry(), (toolkit::Geometry{0, 0, 237, 249}));
  EXPECT_TRUE(w.group("start_box").visible());
  EXPECT_FALSE(w.group("job_box").visible());
  EXPECT_FALSE(fake.ui.window("Form2").visible());
  EXPECT_EQ(fake.wave_mix.channels(), 3u);
  EXPECT_TRUE(fake.ui.errors().empty());
}

// Escape answers no as well; the toolkit turns it into the same answer.
TEST_F(TitleScreen, NewGameAnsweredNoChangesNothing) {
  fake.ui.answer(Answer::no);
  button("BitBtn3").click();
  EXPECT_EQ(fake.tape.events(),
            (Tape{"se key.wav", std::string("confirm ") + kNewGameQuestion, "se but.wav"}));
  EXPECT_TRUE(main_window().group("start_box").visible());
  EXPECT_EQ(my().dist, 40);
  EXPECT_EQ(my().name, "Old");
}

TEST_F(TitleScreen, NewGameConfirmedStartsAFreshGame) {
  my() = game_in_progress();
  button("back_b").set_visible(true);
  fake.tape.clear();
  fake.ui.answer(Answer::yes);
  button("BitBtn3").click();
  EXPECT_EQ(fake.tape.events(), (Tape{"se key.wav", std::string("confirm ") + kNewGameQuestion,
                                      "se start.wav", "start_box.hide", "back_b.hide"}));
  EXPECT_EQ(sjis::to_utf8(my().name), "ゾエル");
  EXPECT_EQ(my().dist, 1);
  EXPECT_EQ(my().gold, 0);
  EXPECT_EQ(my().job_lv.get(3), 1);
  EXPECT_EQ(my().wins, 12);
  EXPECT_EQ(my().misc_n, 8);
  EXPECT_EQ(my().misc_b[3], 200);
}

TEST_F(TitleScreen, ContinueKeepsTheLoadedGame) {
  button("BitBtn2").click();
  EXPECT_EQ(fake.tape.events(), (Tape{"se start.wav", "start_box.hide"}));
  EXPECT_TRUE(button("back_b").visible());  // metre 40
  EXPECT_EQ(my().name, "Old");
}

TEST_F(TitleScreen, Button16ShowsItsMessage) {
  button("Button16").click();
  EXPECT_EQ(fake.ui.messages(),
            std::vector<std::string>{"けっこんおめでとう。\r\rこれをつくったひと：ほむ"});
}

TEST_F(TitleScreen, ClosingSavesBothFiles) {
  my().gold = 777;
  EXPECT_TRUE(main_window().close());
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(my()));
  EXPECT_TRUE(
      folder.read("投稿.txt").starts_with(sjis::from_utf8("★ヴェルダ・データ\r\n名前:Old")));
}

TEST_F(TitleScreen, ClosingTheStoryWindowClosesTheMainWindow) {
  EXPECT_TRUE(fake.ui.window("Form2").close());
  EXPECT_TRUE(main_window().closed());
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(my()));
}

// The save's folder is there (its lock needs it), and nothing in it.
class StartWithoutFiles : public GameTest {
 protected:
  StartWithoutFiles() { std::filesystem::create_directory(folder.path() / "dat"); }
};

TEST_F(StartWithoutFiles, ShowsErrorsThenContinuesFromAnEmptyRecord) {
  start();
  EXPECT_EQ(fake.ui.errors().size(), 4u);  // my.dat and the three data files
  EXPECT_EQ(fake.ui.errors()[0], "ﾌｧｲﾙが見つかりません.");
  EXPECT_TRUE(main_window().visible());
  button("BitBtn2").click();
  EXPECT_FALSE(button("back_b").visible());
  EXPECT_EQ(my().name, "");
}

TEST_F(StartWithoutFiles, FailedSaveKeepsTheWindowOpenAndTheOldFile) {
  folder.write("dat/my.dat", "keep me\r\n");
  start();
  // Make the save fail: the folder holding my.dat is replaced by a file.
  std::filesystem::rename(folder.path() / "dat", folder.path() / "dat.away");
  folder.write("dat", "not a folder");
  EXPECT_FALSE(main_window().close());
  EXPECT_TRUE(main_window().visible());
  EXPECT_FALSE(main_window().closed());
  EXPECT_EQ(fake.ui.errors().back(), "ﾌｧｲﾙが見つかりません.");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "投稿.txt"));
  EXPECT_EQ(folder.read("dat.away/my.dat"), "keep me\r\n");
  // Closing the story window fails the same way and, answered No, leaves it open too.
  fake.ui.window("Form2").show();
  fake.ui.answer(Answer::no);
  EXPECT_FALSE(fake.ui.window("Form2").close());
  EXPECT_TRUE(fake.ui.window("Form2").visible());
}

TEST_F(StartWithoutFiles, AfterAFailedSaveTheNextFailingCloseOffersToQuitWithoutSaving) {
  folder.write("dat/my.dat", "keep me\r\n");
  start();
  std::filesystem::remove(folder.path() / "dat/my.dat");
  std::filesystem::create_directory(folder.path() / "dat/my.dat");  // a save that keeps failing
  const std::string question = "セーブできませんでした。セーブせずに終了しますか？";
  std::size_t errors_at_start = fake.ui.errors().size();

  EXPECT_FALSE(main_window().close());  // the first failure only shows the error box
  EXPECT_TRUE(fake.ui.questions().empty());
  fake.ui.answer(Answer::no).answer(Answer::no).answer(Answer::yes);
  EXPECT_FALSE(main_window().close());
  EXPECT_FALSE(main_window().close());
  EXPECT_TRUE(main_window().visible());
  EXPECT_TRUE(main_window().close());
  EXPECT_TRUE(main_window().closed());

  std::vector<std::string> close_errors(fake.ui.errors().begin() + errors_at_start,
                                        fake.ui.errors().end());
  EXPECT_EQ(close_errors, std::vector<std::string>(4, "ﾌｧｲﾙを開けません."));
  EXPECT_EQ(fake.ui.questions(), std::vector<std::string>(3, question));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "投稿.txt"));
}

TEST_F(StartWithoutFiles, AFailedSaveThatSucceedsOnTheNextCloseAsksNothing) {
  start();
  std::filesystem::remove_all(folder.path() / "dat");
  folder.write("dat", "not a folder");
  EXPECT_FALSE(main_window().close());
  std::filesystem::remove(folder.path() / "dat");
  std::filesystem::create_directory(folder.path() / "dat");
  EXPECT_TRUE(main_window().close());
  EXPECT_TRUE(fake.ui.questions().empty());
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(my()));
}

TEST_F(TitleScreen, ASubmissionFileThatFailsIsNoFailedSave) {
  std::filesystem::create_directory(folder.path() / "投稿.txt");  // a folder in its place
  my().gold = 778;
  EXPECT_FALSE(main_window().close());
  EXPECT_EQ(fake.ui.errors(), std::vector<std::string>{"投稿.txt: ﾌｧｲﾙを開けません."});
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(my()));
  fake.ui.answer(Answer::yes);
  EXPECT_TRUE(main_window().close());
  EXPECT_EQ(
      fake.ui.questions(),
      std::vector<std::string>{"セーブは済みましたが、投稿.txtを書き込めませんでした。書き込ま"
                               "ずに終了しますか？"});
}

// The names and bytes of every file below the folder.
std::map<std::string, std::string> files_below(const fakes::TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    std::string name = std::filesystem::relative(entry.path(), folder.path()).string();
    files[name] = entry.is_regular_file() ? folder.read(name) : "(folder)";
  }
  return files;
}

// A second copy of the game on the same save would undo the first one's progress when it
// closes last: it shows an error box and ends before it reads, removes or writes any file.
// The lock goes with the first copy.
TEST(OneCopyPerSave, ASecondCopyIsRefusedAndTouchesNoFile) {
  fakes::TempFolder folder;
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  auto first = std::make_unique<fakes::FakePlatform>(folder.path());
  toolkit::Platform first_platform = first->platform();
  auto first_app = std::make_unique<game::Application>(first_platform);
  ASSERT_TRUE(first_app->start());
  folder.write("dat/.my.dat.zandoria-temporary-Qx81aZ", "a save being written");
  const auto before = files_below(folder);

  fakes::FakePlatform second(folder.path());
  toolkit::Platform second_platform = second.platform();
  game::Application second_app(second_platform);
  EXPECT_FALSE(second_app.start());
  EXPECT_EQ(second.ui.errors(), std::vector<std::string>{"ザンドリアはすでに起動しています。"});
  EXPECT_TRUE(second.ui.windows().empty());
  EXPECT_EQ(files_below(folder), before);

  first_app.reset();
  fakes::FakePlatform third(folder.path());
  toolkit::Platform third_platform = third.platform();
  game::Application third_app(third_platform);
  EXPECT_TRUE(third_app.start());
}

// The lock is a file of the game's own beside the save, opened for writing, so that a save
// folder the player may enter and write but not list is locked too. Where nothing can be locked
// the game does not start unlocked: an error box says why.
TEST(OneCopyPerSave, AFolderThatCannotBeListedIsLockedTooAndNoLockRefusesTheStart) {
  fakes::TempFolder folder;
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(folder.path() / "dat", fs::perms::all);
  ASSERT_EQ(::chown((folder.path() / "dat/my.dat").c_str(), fakes::kOtherUser, fakes::kOtherUser),
            0);
  fs::permissions(folder.path() / "dat", fs::perms::owner_all | fs::perms::others_write |
                                             fs::perms::others_exec);  // 0711: no listing
  EXPECT_TRUE(fakes::as_other_user([&] {
    fakes::FakePlatform first(folder.path());
    toolkit::Platform first_platform = first.platform();
    game::Application first_app(first_platform);
    fakes::FakePlatform second(folder.path());
    toolkit::Platform second_platform = second.platform();
    game::Application second_app(second_platform);
    return first_app.start() && !second_app.start() &&
           second.ui.errors() == std::vector<std::string>{"ザンドリアはすでに起動しています。"};
  }));

  fakes::FakePlatform missing(folder.path() / "missing");
  toolkit::Platform missing_platform = missing.platform();
  game::Application missing_app(missing_platform);
  EXPECT_FALSE(missing_app.start());
  EXPECT_EQ(missing.ui.errors(),
            std::vector<std::string>{"セーブするフォルダをロックできないため、ザンドリアを起動でき"
                                     "ません（ﾌｧｲﾙが見つかりません）。"});
  EXPECT_TRUE(missing.ui.windows().empty());
}

}  // namespace
