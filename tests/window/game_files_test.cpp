#include "window/game_file_boxes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/sjis.h"
#include "fakes/file_size_limit.h"
#include "fakes/other_user.h"
#include "fakes/temp_folder.h"
#include "headless/tape.h"
#include "headless/ui.h"
#include "state/game_files.h"
#include "state/paths.h"
#include "state/save_file.h"

namespace {

using toolkit::Answer;

std::string lines(std::initializer_list<const char*> utf8_lines) {
  std::string out;
  for (const char* l : utf8_lines) out += sjis::from_utf8(l) + "\r\n";
  return out;
}

// The box of a save that did not load whole, with no backup standing in.
const std::string kNotWholeBox =
    "セーブファイル my.dat を最後まで正しく読めませんでした。読めたところまでで続けます。";

class GameFiles : public ::testing::Test {
 protected:
  void write_data_files() { write_data_files_into(folder); }
  static void write_data_files_into(const fakes::TempFolder& into) {
    into.write("dat/name.dat", lines({"スライム", "コウモリ"}));
    into.write("dat/staff.dat", lines({"スタッフ", "end"}));
    into.write("dat/job.dat", lines({"旅人", "ナイト"}));
  }

  // The names of the files in a folder below the test's folder.
  std::set<std::string> files_of(const std::string& relative) const {
    std::set<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder.path() / relative)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fakes::TempFolder folder;
  headless::Tape tape;
  headless::Ui ui{tape};
  state::GameState game;
  state::GameFiles files{folder.path(), folder.path() / "dat", folder.path()};
};

TEST_F(GameFiles, LoadsTheSaveAndTheThreeDataFiles) {
  state::tmy saved;
  state::new_game(saved);
  saved.name = sjis::from_utf8("ゾエル");
  saved.gold = 345;
  folder.write("dat/my.dat", state::write_save(saved));
  write_data_files();

  window::load_game_files(files, game, ui);

  EXPECT_TRUE(ui.errors().empty());
  EXPECT_EQ(game.my.gold, 345);
  EXPECT_EQ(sjis::to_utf8(game.enemies.get(1).name), "コウモリ");
  EXPECT_EQ(game.enemies.get(2).name, "");
  EXPECT_EQ(sjis::to_utf8(game.staff.get(1)), "end");
  EXPECT_EQ(sjis::to_utf8(game.jobs.get(0)), "旅人");
}

TEST_F(GameFiles, MissingSaveShowsTheErrorBoxAndStillReadsTheDataFiles) {
  write_data_files();
  window::load_game_files(files, game, ui);
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "ﾌｧｲﾙが見つかりません.");
  EXPECT_EQ(game.my.lv, 0);
  EXPECT_EQ(game.my.name, "");
  EXPECT_EQ(sjis::to_utf8(game.enemies.get(0).name), "スライム");
  EXPECT_EQ(sjis::to_utf8(game.jobs.get(1)), "ナイト");
}

TEST_F(GameFiles, BadNumberInTheSaveStillReadsTheDataFiles) {
  folder.write("dat/my.dat", "zoel\r\n3\r\nabc\r\n");
  write_data_files();
  window::load_game_files(files, game, ui);
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "入力値が数値ではありません.");
  EXPECT_EQ(game.my.name, "zoel");
  EXPECT_EQ(game.my.misc_n, 3);
  EXPECT_EQ(sjis::to_utf8(game.enemies.get(0).name), "スライム");
}

TEST_F(GameFiles, EachMissingDataFileHasItsOwnErrorBox) {
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  folder.write("dat/staff.dat", lines({"a"}));
  window::load_game_files(files, game, ui);
  EXPECT_EQ(ui.errors().size(), 2u);  // name.dat and job.dat
  EXPECT_EQ(game.staff.get(0), "a");
}

TEST_F(GameFiles, ShortNameFileLeavesTheRestEmpty) {
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "e" + std::to_string(i) + "\r\n";
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  write_data_files();
  folder.write("dat/name.dat", ten);
  window::load_game_files(files, game, ui);
  EXPECT_TRUE(ui.errors().empty());
  EXPECT_EQ(game.enemies.get(9).name, "e9");
  for (int i = 10; i < 256; ++i) ASSERT_EQ(game.enemies.get(i).name, "") << i;
}

TEST_F(GameFiles, SaveWritesTheSaveAndTheSubmissionFile) {
  std::filesystem::create_directories(folder.path() / "dat");
  state::new_game(game.my);
  game.my.name = sjis::from_utf8("ゾエル");
  game.my.lv = 7;
  game.my.job = 2;
  game.my.point = 4500;
  game.jobs.set(2, sjis::from_utf8("シスター"));

  ASSERT_EQ(window::save_game_files(files, game, ui), state::Saved::everything);

  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(game.my));
  EXPECT_EQ(folder.read("投稿.txt"), lines({"★ヴェルダ・データ", "名前:ゾエル", "LV:7",
                                            "JOB:シスター", "POINT:4500点 Rank:"}));
  game.my.point = 9999;
  game.my.job = 40;  // no name: "JOB:" alone
  ASSERT_EQ(window::save_game_files(files, game, ui), state::Saved::everything);
  EXPECT_EQ(folder.read("投稿.txt"), lines({"★ヴェルダ・データ", "名前:ゾエル", "LV:7",
                                            "JOB:", "POINT:9999点 Rank:さよなら！！"}));
  // No temporary file is left behind, and no backup: the run started from no save.
  EXPECT_EQ(files_of("dat"), (std::set<std::string>{"my.dat"}));
}

// my.dat.bak is the save the run started from, whatever the closes of the run write, so that
// a retried close never copies the session's own save over it.
TEST_F(GameFiles, TheBackupIsTheSaveTheRunStartedFrom) {
  std::filesystem::create_directories(folder.path() / "dat");
  ASSERT_EQ(window::save_game_files(files, game, ui), state::Saved::everything);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "dat/my.dat.bak"));  // nothing to keep

  state::tmy started;
  started.name = "start";
  folder.write("dat/my.dat", state::write_save(started));
  folder.write("dat/my.dat.bak", "older");
  state::GameFiles run{folder.path(), folder.path() / "dat", folder.path()};
  window::load_game_files(run, game, ui);
  for (int gold : {5, 6}) {
    game.my.gold = gold;
    ASSERT_EQ(window::save_game_files(run, game, ui), state::Saved::everything);
    EXPECT_EQ(folder.read("dat/my.dat.bak"), state::write_save(started));
    EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(game.my));
  }
}

// Only the game's own temporaries go: their names carry a marker no player would choose. The
// player's files named like them otherwise stay.
TEST_F(GameFiles, StartRemovesTheTemporariesOfAnInterruptedSaveAndNothingOfThePlayers) {
  write_data_files();
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  folder.write("dat/.my.dat.zandoria-temporary-Qx81aZ", "half");
  folder.write("dat/.my.dat.bak.zandoria-temporary-Qx81aZ", "half");
  folder.write("dat/.my.dat.damaged.2.zandoria-temporary-Qx81aZ", "half");
  folder.write(".投稿.txt.zandoria-temporary-Qx81aZ", "half");
  const std::set<std::string> players = {".my.dat.backup", ".my.dat.123456", ".my.dat.bak.Qx81aZ"};
  for (const std::string& name : players) folder.write("dat/" + name, "the player's");
  folder.write(".投稿.txt.mycopy", "the player's");
  window::load_game_files(files, game, ui);
  std::set<std::string> left = {"job.dat", "my.dat", "name.dat", "staff.dat"};
  left.insert(players.begin(), players.end());
  EXPECT_EQ(files_of("dat"), left);
  EXPECT_EQ(files_of(""), (std::set<std::string>{"dat", ".投稿.txt.mycopy"}));
}

TEST_F(GameFiles, SaveIntoAMissingFolderFailsWithTheErrorBox) {
  EXPECT_EQ(window::save_game_files(files, game, ui), state::Saved::nothing);
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "ﾌｧｲﾙが見つかりません.");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "投稿.txt"));
}

using fakes::FileSizeLimit;

TEST_F(GameFiles, WriteThatFailsMidwayLeavesTheOldSaveIntact) {
  state::tmy old_record;
  state::new_game(old_record);
  old_record.name = "before";
  std::string old_bytes = state::write_save(old_record);
  folder.write("dat/my.dat", old_bytes);
  game.my = old_record;
  game.my.name = std::string(20000, 'x');  // far more than the limit below

  state::Saved saved;
  {
    FileSizeLimit limit(8192);
    saved = window::save_game_files(files, game, ui);
  }

  EXPECT_EQ(saved, state::Saved::nothing);
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "ﾃﾞｨｽｸに空きがありません.");
  EXPECT_EQ(folder.read("dat/my.dat"), old_bytes);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "投稿.txt"));
  // The half-written new file is gone.
  EXPECT_EQ(files_of("dat"), (std::set<std::string>{"my.dat"}));
}

TEST_F(GameFiles, SubmissionFailureLeavesTheSaveWrittenAndNamesTheFile) {
  std::filesystem::create_directories(folder.path() / "dat");
  std::filesystem::create_directories(folder.path() / "投稿.txt");  // a folder in its place
  game.my.name = "x";
  EXPECT_EQ(window::save_game_files(files, game, ui), state::Saved::save_only);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{"投稿.txt: ﾌｧｲﾙを開けません."});
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(game.my));
}

// A record with owned land all along the road, to tell a whole save from a cut one.
state::tmy landowner() {
  state::tmy my;
  state::new_game(my);
  my.name = "owner";
  for (int i = 0; i < 342; ++i) my.land.set(i, state::owned);
  my.gold = 777;
  return my;
}

std::string with_line(std::string bytes, int line, const std::string& text) {
  std::size_t start = 0;
  for (int i = 1; i < line; ++i) start = bytes.find("\r\n", start) + 2;
  return bytes.replace(start, bytes.find("\r\n", start) - start, text);
}

// A save that did not load whole is copied aside once before the first save replaces it, and a
// box names the copy; the game itself goes on with what the file gave.
TEST_F(GameFiles, ASaveThatDidNotLoadWholeIsKeptAsideBeforeItIsReplaced) {
  const std::string whole = state::write_save(landowner());
  std::string stray_end = whole;
  stray_end[stray_end.find("\r\n", 30) + 2] = 26;  // a byte 26 near line 20 ends the file
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> load_errors;
  };
  const Case cases[] = {
      {"a bad number on line 600", with_line(whole, 600, "x1"), {"入力値が数値ではありません."}},
      {"a byte 26 early", stray_end, {kNotWholeBox}},
      {"empty", "", {kNotWholeBox}},
  };
  for (const Case& c : cases) {
    fakes::TempFolder here;
    write_data_files_into(here);
    here.write("dat/my.dat", c.bytes);
    headless::Tape tape_here;
    headless::Ui ui_here{tape_here};
    state::GameState game_here;
    state::GameFiles run{here.path(), here.path() / "dat", here.path()};
    window::load_game_files(run, game_here, ui_here);
    EXPECT_EQ(ui_here.errors(), c.load_errors) << c.what;
    EXPECT_TRUE(ui_here.messages().empty()) << c.what;

    for (int close = 0; close < 2; ++close) {
      ASSERT_EQ(window::save_game_files(run, game_here, ui_here), state::Saved::everything)
          << c.what;
    }
    EXPECT_EQ(here.read("dat/my.dat.damaged"), c.bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(here.path() / "dat/my.dat.damaged.2")) << c.what;
    EXPECT_EQ(ui_here.messages(),
              std::vector<std::string>{
                  "読み込めなかったセーブファイル my.dat を my.dat.damaged として残しました。"})
        << c.what;
    EXPECT_EQ(here.read("dat/my.dat"), state::write_save(game_here.my)) << c.what;
  }
}

TEST_F(GameFiles, AnEarlierDamagedCopyIsNeverOverwritten) {
  write_data_files();
  folder.write("dat/my.dat", "cut\r\n");
  folder.write("dat/my.dat.damaged", "first");
  window::load_game_files(files, game, ui);
  ASSERT_EQ(window::save_game_files(files, game, ui), state::Saved::everything);
  EXPECT_EQ(folder.read("dat/my.dat.damaged"), "first");
  EXPECT_EQ(folder.read("dat/my.dat.damaged.2"), "cut\r\n");
}

TEST_F(GameFiles, ASaveTooLargeToReadIsKeptAsideToo) {
  write_data_files();
  folder.write("dat/my.dat", "");
  std::filesystem::resize_file(folder.path() / "dat/my.dat", base::kMaxReadBytes + 1);
  window::load_game_files(files, game, ui);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{"ﾌｧｲﾙが大きすぎます."});
  ASSERT_EQ(window::save_game_files(files, game, ui), state::Saved::everything);
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "dat/my.dat.damaged"),
            base::kMaxReadBytes + 1);
}

// When my.dat does not load whole and the backup does, the game goes on from the backup and
// says so; the damaged my.dat is still kept aside, and the backup stays as it is.
TEST_F(GameFiles, ADamagedSaveGivesWayToAWholeBackup) {
  const std::string backup = state::write_save(landowner());
  const std::string damaged = backup.substr(0, backup.size() / 2);
  for (const char* save : {"damaged", "missing"}) {
    fakes::TempFolder here;
    write_data_files_into(here);
    if (std::string(save) == "damaged") here.write("dat/my.dat", damaged);
    here.write("dat/my.dat.bak", backup);
    headless::Tape tape_here;
    headless::Ui ui_here{tape_here};
    state::GameState game_here;
    state::GameFiles run{here.path(), here.path() / "dat", here.path()};
    window::load_game_files(run, game_here, ui_here);
    EXPECT_TRUE(ui_here.errors().empty()) << save;
    ASSERT_EQ(ui_here.messages().size(), 1u) << save;
    EXPECT_EQ(ui_here.messages()[0],
              "セーブファイル my.dat を最後まで読めなかったため、ひとつ前のセーブ my.dat.bak "
              "から続けます。");
    EXPECT_EQ(game_here.my, landowner()) << save;

    game_here.my.gold = 1;
    ASSERT_EQ(window::save_game_files(run, game_here, ui_here), state::Saved::everything) << save;
    EXPECT_EQ(here.read("dat/my.dat.bak"), backup) << save;
    EXPECT_EQ(here.read("dat/my.dat"), state::write_save(game_here.my)) << save;
    EXPECT_EQ(std::filesystem::exists(here.path() / "dat/my.dat.damaged"),
              std::string(save) == "damaged");
  }
}

// A my.dat that is a pipe or a device, or a link to one, is neither read as a save nor replaced:
// the close fails with the error box. The device is a null device made in the test's folder.
TEST_F(GameFiles, ASaveThatIsNoRegularFileIsNeverReplaced) {
  write_data_files();
  const std::filesystem::path dat = folder.path() / "dat";
  ASSERT_EQ(::mkfifo((dat / "fifo").c_str(), 0666), 0);
  std::filesystem::create_symlink("fifo", dat / "my.dat");
  window::load_game_files(files, game, ui);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{"ﾌｧｲﾙを開けません."});
  EXPECT_EQ(window::save_game_files(files, game, ui), state::Saved::nothing);
  EXPECT_EQ(ui.errors().back(), "ﾌｧｲﾙを開けません.");
  EXPECT_TRUE(std::filesystem::is_fifo(dat / "fifo"));
  EXPECT_TRUE(std::filesystem::is_symlink(dat / "my.dat"));
  EXPECT_FALSE(std::filesystem::exists(dat / "my.dat.damaged"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "投稿.txt"));
}

// Where the save's folder takes no new files, my.dat.bak and my.dat are each emptied and written
// in place: the backup first, so that a save cut off midway leaves the backup whole, and the next
// start goes on from it and says so.
TEST_F(GameFiles, InPlaceTheBackupIsWholeBeforeTheSaveIsTouched) {
  write_data_files();
  const state::tmy started = landowner();
  folder.write("dat/my.dat", state::write_save(started));
  folder.write("dat/my.dat.bak", "an older save");
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::all);
  fs::permissions(folder.path() / "dat",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  for (const char* name : {"dat/my.dat", "dat/my.dat.bak"}) {
    ASSERT_EQ(::chown((folder.path() / name).c_str(), fakes::kOtherUser, fakes::kOtherUser), 0);
  }
  EXPECT_TRUE(fakes::as_other_user([&] {
    window::load_game_files(files, game, ui);
    game.my.name = std::string(20000, 'x');  // far more than the limit below
    FileSizeLimit limit(8192);
    return window::save_game_files(files, game, ui) == state::Saved::nothing;
  }));
  EXPECT_EQ(folder.read("dat/my.dat.bak"), state::write_save(started));
  state::tmy cut;
  EXPECT_FALSE(state::read_save(folder.read("dat/my.dat"), cut).whole);

  state::GameState next;
  state::GameFiles next_run{folder.path(), folder.path() / "dat", folder.path()};
  window::load_game_files(next_run, next, ui);
  EXPECT_EQ(next.my, started);
  EXPECT_EQ(ui.messages().size(), 1u);
}

// A save in place cut off at any byte (by a full disk; here by a limit on the size of files)
// never leaves a my.dat that loads whole: the next start goes on from the backup. The cuts that
// matter most fall inside the last number, where "123456" would be read as "12".
TEST_F(GameFiles, InPlaceASaveCutAnywhereNeverLoadsWhole) {
  write_data_files();
  const state::tmy started = landowner();
  state::tmy next = started;
  next.gold = 99;
  next.wins = 123456;
  const std::string new_bytes = state::write_save(next);
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::all);
  folder.write("dat/my.dat.bak", state::write_save(started));
  folder.write("投稿.txt", "");
  for (const char* name : {"dat/my.dat", "dat/my.dat.bak", "投稿.txt"}) {
    folder.write(name, folder.read(name));
    ASSERT_EQ(::chown((folder.path() / name).c_str(), fakes::kOtherUser, fakes::kOtherUser), 0);
  }
  fs::permissions(folder.path() / "dat",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  // Every byte of the last two lines, and every 97th before them.
  const std::size_t last_lines = new_bytes.size() - 16;
  for (std::size_t cut = 0; cut < new_bytes.size();
       cut = cut < last_lines ? std::min(cut + 97, last_lines) : cut + 1) {
    folder.write("dat/my.dat", state::write_save(started));
    EXPECT_TRUE(fakes::as_other_user([&] {
      headless::Tape tape_here;
      headless::Ui ui_here{tape_here};
      state::GameState game_here;
      state::GameFiles run{folder.path(), folder.path() / "dat", folder.path()};
      window::load_game_files(run, game_here, ui_here);
      game_here.my = next;
      FileSizeLimit limit(cut);
      return window::save_game_files(run, game_here, ui_here) == state::Saved::nothing;
    })) << cut;
    state::tmy loaded;
    EXPECT_FALSE(state::read_save(folder.read("dat/my.dat"), loaded).whole) << cut;
    headless::Tape tape_next;
    headless::Ui ui_next{tape_next};
    state::GameState game_next;
    state::GameFiles next_run{folder.path(), folder.path() / "dat", folder.path()};
    window::load_game_files(next_run, game_next, ui_next);
    EXPECT_EQ(game_next.my, started) << cut;
  }
}

// Where the folder takes no new files, a damaged my.dat cannot be kept aside before the save
// replaces it: the close asks whether to save over it. No saves nothing and keeps it; yes saves,
// in place, so that a save cut off there does not stop every later one.
TEST_F(GameFiles, InPlaceADamagedSaveIsReplacedOnlyWhenThePlayerAgrees) {
  write_data_files();
  const state::tmy started = landowner();
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::all);
  const std::string cut = "cut\r\n";
  folder.write("dat/my.dat", cut);
  folder.write("dat/my.dat.bak", state::write_save(started));
  folder.write("投稿.txt", "");
  for (const char* name : {"dat/my.dat", "dat/my.dat.bak", "投稿.txt"}) {
    ASSERT_EQ(::chown((folder.path() / name).c_str(), fakes::kOtherUser, fakes::kOtherUser), 0);
  }
  fs::permissions(folder.path() / "dat",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  state::tmy next = started;
  next.gold = 7;
  for (Answer answer : {Answer::no, Answer::yes}) {
    EXPECT_TRUE(fakes::as_other_user([&] {
      headless::Tape tape_here;
      headless::Ui ui_here{tape_here};
      state::GameState game_here;
      state::GameFiles run{folder.path(), folder.path() / "dat", folder.path()};
      window::load_game_files(run, game_here, ui_here);
      if (!(game_here.my == started)) return false;
      game_here.my = next;
      ui_here.answer(answer);
      state::Saved saved = window::save_game_files(run, game_here, ui_here);
      return ui_here.questions() ==
                 std::vector<std::string>{
                     "読み込めなかったセーブファイル my.dat を別の名前で残せません（ﾌｧｲﾙへのｱｸｾｽ"
                     "が拒否されました）。上書きしてセーブしますか？"} &&
             ui_here.errors().empty() &&
             saved == (answer == Answer::yes ? state::Saved::everything : state::Saved::nothing);
    }));
    EXPECT_EQ(folder.read("dat/my.dat"), answer == Answer::yes ? state::write_save(next) : cut);
    EXPECT_EQ(folder.read("dat/my.dat.bak"), state::write_save(started));
    EXPECT_EQ(files_of("dat"),
              (std::set<std::string>{"my.dat", "my.dat.bak", "name.dat", "staff.dat", "job.dat"}));
  }
}

// An installed game: the data in one folder, the player's files in another that does not exist
// before the first start. The first start makes it and copies the new game's save there.
TEST_F(GameFiles, AnInstalledGameStartsFromTheShippedSaveInTheNewPlayerFolder) {
  write_data_files();
  state::tmy shipped;
  state::new_game(shipped);
  shipped.name = sjis::from_utf8("ゾエル");
  folder.write("dat/my.dat", state::write_save(shipped));
  const std::filesystem::path player = folder.path() / "home/.local/share/zandoria";
  state::GameFiles installed{folder.path(), player, player};

  window::load_game_files(installed, game, ui);
  EXPECT_TRUE(ui.errors().empty());
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(game.my, shipped);
  EXPECT_EQ(sjis::to_utf8(game.enemies.get(0).name), "スライム");

  game.my.gold = 12;
  ASSERT_EQ(window::save_game_files(installed, game, ui), state::Saved::everything);
  EXPECT_EQ(folder.read("home/.local/share/zandoria/my.dat"), state::write_save(game.my));
  EXPECT_TRUE(std::filesystem::exists(player / "投稿.txt"));
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(shipped));  // the data stays as shipped

  // The next start finds the player's save and leaves it as it is.
  state::GameState next;
  state::GameFiles next_run{folder.path(), player, player};
  window::load_game_files(next_run, next, ui);
  EXPECT_EQ(next.my.gold, 12);
}

TEST_F(GameFiles, APlayerFolderThatCannotBeMadeGetsOneErrorBoxAndTheDataIsStillRead) {
  write_data_files();
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  folder.write("home/.local", "a file where the folder should be");
  const std::filesystem::path player = folder.path() / "home/.local/share/zandoria";
  state::GameFiles installed{folder.path(), player, player};
  window::load_game_files(installed, game, ui);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{"ﾌｧｲﾙが見つかりません."});
  EXPECT_EQ(sjis::to_utf8(game.jobs.get(1)), "ナイト");
}

// The file layer shows nothing: it says what happened, and the window shows it.
TEST_F(GameFiles, TheFilesSayWhatHappenedAndShowNothing) {
  write_data_files();
  std::filesystem::remove(folder.path() / "dat/job.dat");
  folder.write("dat/my.dat", "cut\r\n");
  state::LoadReport report = files.load_data(game);
  EXPECT_EQ(report.save, state::SaveLoad::not_whole);
  EXPECT_TRUE(report.save_failure.ok);  // it ended early
  ASSERT_EQ(report.data_failures.size(), 1u);
  EXPECT_EQ(sjis::to_utf8(report.data_failures[0].message), "ﾌｧｲﾙが見つかりません");
  state::KeptAside kept = files.keep_damaged_save_aside();
  EXPECT_EQ(kept.outcome, state::KeptAside::Outcome::kept);
  EXPECT_EQ(kept.name, "my.dat.damaged");
  EXPECT_EQ(files.keep_damaged_save_aside().outcome, state::KeptAside::Outcome::nothing_to_keep);
  EXPECT_TRUE(files.keep_backup().ok);
  EXPECT_TRUE(files.replace_save(game.my).ok);
  EXPECT_TRUE(tape.events().empty());

  folder.write("dat/my.dat.bak", state::write_save(landowner()));
  folder.write("dat/my.dat", "");
  state::GameFiles next_run{folder.path(), folder.path() / "dat", folder.path()};
  EXPECT_EQ(next_run.load_data(game).save, state::SaveLoad::from_backup);
}

// Where the folder takes no new files and there is no my.dat.bak, no backup can be made, and a
// save in place cut off midway would lose the only whole copy. The close asks first, and No saves
// nothing. A save that goes on and is cut leaves a my.dat that the next start reads with a box,
// never silently as a record of zeros.
TEST_F(GameFiles, InPlaceWithNoBackupTheCloseAsksAndACutSaveIsNeverSilent) {
  write_data_files();
  const state::tmy started = landowner();
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::all);
  folder.write("dat/my.dat", state::write_save(started));
  folder.write("投稿.txt", "");
  for (const char* name : {"dat/my.dat", "投稿.txt"}) {
    ASSERT_EQ(::chown((folder.path() / name).c_str(), fakes::kOtherUser, fakes::kOtherUser), 0);
  }
  fs::permissions(folder.path() / "dat",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const std::string question =
      "ひとつ前のセーブ my.dat.bak を作れません（ﾌｧｲﾙへのｱｸｾｽが拒否されました）。セーブが途中で止"
      "まるとデータが失われますが、上書きしてセーブしますか？";
  state::tmy next = started;
  next.name = std::string(20000, 'x');  // far more than the limit below
  for (Answer answer : {Answer::no, Answer::yes}) {
    EXPECT_TRUE(fakes::as_other_user([&] {
      headless::Tape tape_here;
      headless::Ui ui_here{tape_here};
      state::GameState game_here;
      state::GameFiles run{folder.path(), folder.path() / "dat", folder.path()};
      window::load_game_files(run, game_here, ui_here);
      game_here.my = next;
      ui_here.answer(answer);
      FileSizeLimit limit(8192);
      return window::save_game_files(run, game_here, ui_here) == state::Saved::nothing &&
             ui_here.questions() == std::vector<std::string>{question} &&
             ui_here.errors().size() == (answer == Answer::yes ? 1u : 0u);
    })) << (answer == Answer::yes ? "yes" : "no");
    if (answer == Answer::no) {
      EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(started));
    }
  }
  EXPECT_FALSE(fs::exists(folder.path() / "dat/my.dat.bak"));
  state::GameState next_start;
  state::GameFiles next_run{folder.path(), folder.path() / "dat", folder.path()};
  window::load_game_files(next_run, next_start, ui);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{kNotWholeBox});
}

// An installed game whose my.dat is gone while my.dat.bak remains goes on from the backup; the
// new game's save is not copied over it.
TEST_F(GameFiles, AnInstalledGameWhoseSaveIsGoneStartsFromItsBackup) {
  write_data_files();
  state::tmy shipped;
  state::new_game(shipped);
  folder.write("dat/my.dat", state::write_save(shipped));
  const std::filesystem::path player = folder.path() / "player";
  folder.write("player/my.dat.bak", state::write_save(landowner()));
  state::GameFiles installed{folder.path(), player, player};
  window::load_game_files(installed, game, ui);
  EXPECT_TRUE(ui.errors().empty());
  EXPECT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(game.my, landowner());
  EXPECT_FALSE(std::filesystem::exists(player / "my.dat"));
  ASSERT_EQ(window::save_game_files(installed, game, ui), state::Saved::everything);
  EXPECT_EQ(folder.read("player/my.dat"), state::write_save(landowner()));
}

// A first start killed while it copied the new game's save left either nothing but a temporary
// (the copy is made whole beside, then named) or, before, an empty my.dat: the one is copied
// anew, the other is never played silently as a record of zeros.
TEST_F(GameFiles, AnInstalledGamesFirstCopyCutOffIsNeverPlayedSilently) {
  write_data_files();
  state::tmy shipped;
  state::new_game(shipped);
  folder.write("dat/my.dat", state::write_save(shipped));
  const std::filesystem::path player = folder.path() / "player";
  folder.write("player/.my.dat.zandoria-temporary-k1lLed", "half a c");
  state::GameFiles installed{folder.path(), player, player};
  window::load_game_files(installed, game, ui);
  EXPECT_TRUE(ui.errors().empty());
  EXPECT_EQ(game.my, shipped);
  EXPECT_EQ(files_of("player"), std::set<std::string>{"my.dat"});

  folder.write("player/my.dat", "");
  state::GameState next;
  state::GameFiles next_run{folder.path(), player, player};
  window::load_game_files(next_run, next, ui);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{kNotWholeBox});
}

// With every name from my.dat.damaged to my.dat.damaged.99 taken, the damaged my.dat cannot be
// kept aside: the close says so, gives up that copy and saves the game all the same.
TEST_F(GameFiles, WithEveryDamagedNameTakenTheCloseSavesWithoutTheCopy) {
  write_data_files();
  folder.write("dat/my.dat", "cut\r\n");
  for (int n = 1; n <= state::GameFiles::kMaxDamagedCopies; ++n) {
    folder.write("dat/" + state::damaged_save_file("", n).string(), "older");
  }
  window::load_game_files(files, game, ui);
  game.my.gold = 5;
  ASSERT_EQ(window::save_game_files(files, game, ui), state::Saved::everything);
  EXPECT_EQ(ui.messages(),
            std::vector<std::string>{"my.dat.damaged から my.dat.damaged.99 までがすべてあるため"
                                     "、読み込めなかったセーブファイル my.dat を残さずにセーブし"
                                     "ます。"});
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(game.my));
  EXPECT_EQ(folder.read("dat/my.dat.damaged.99"), "older");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "dat/my.dat.damaged.100"));
}

// A name longer than a record holds is not read into the record (the status panel would lay it
// out at every paint): the save did not load whole, and the backup stands in when it does.
TEST_F(GameFiles, ANameLongerThanARecordHoldsMakesASaveThatDidNotLoadWhole) {
  write_data_files();
  state::tmy long_named = landowner();
  long_named.name = std::string(std::size_t{1} << 20, 'x');
  folder.write("dat/my.dat", state::write_save(long_named));
  window::load_game_files(files, game, ui);
  EXPECT_EQ(ui.errors(), std::vector<std::string>{kNotWholeBox});
  EXPECT_EQ(game.my.name, "");
  EXPECT_EQ(game.my.gold, 777);  // the rest is read on

  folder.write("dat/my.dat.bak", state::write_save(landowner()));
  state::GameState next;
  state::GameFiles next_run{folder.path(), folder.path() / "dat", folder.path()};
  window::load_game_files(next_run, next, ui);
  EXPECT_EQ(next.my, landowner());
}

}  // namespace
