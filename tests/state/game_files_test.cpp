/*
 * Saves and loads whole games in a temporary folder and checks the bytes and file names left on
 * disk together with the error boxes shown. GoogleTest builds a new fixture for each test, so
 * folder, tape, UI and game are not shared between tests. A loading test lays out the dat files
 * first and then calls load_data. A saving test has to create dat itself, since save_data fails
 * without it. Texts stand here in UTF-8 and in the files and records in Shift-JIS, so they are
 * converted on the way in or out.
 */
#include "state/game_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <set>
#include <string>

#include "base/sjis.h"
#include "fakes/fake_ui.h"
#include "fakes/tape.h"
#include "fakes/temp_folder.h"
#include "state/save_file.h"

namespace {

// The last line gets its CR LF too, so a comparison with this string also pins the end of the
// file: lines({"a"}) is "a\r\n".
std::string lines(std::initializer_list<const char*> utf8_lines) {
  std::string out;
  for (const char* l : utf8_lines) out += sjis::from_utf8(l) + "\r\n";
  return out;
}

class GameFiles : public ::testing::Test {
 protected:
  // Line n of a file lands in table slot n - 1, so コウモリ, the second name, is enemies.get(1). The
  // "end" in staff.dat is stored as a line like the others.
  void write_data_files() {
    folder.write("dat/name.dat", lines({"スライム", "コウモリ"}));
    folder.write("dat/staff.dat", lines({"スタッフ", "end"}));
    folder.write("dat/job.dat", lines({"旅人", "ナイト"}));
  }

  // The names of the files in a folder below the test's folder.
  std::set<std::string> files_of(const std::string& relative) const {
    // A set, because directory_iterator gives the entries in no fixed order. The iterator throws
    // if the folder does not exist, which fails the test.
    std::set<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder.path() / relative)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fakes::TempFolder folder;
  // Must stand before ui: members are built in the order of their declaration, and ui is built
  // from the tape.
  fakes::Tape tape;
  fakes::FakeUi ui{tape};
  state::GameState game;
};

TEST_F(GameFiles, LoadsTheSaveAndTheThreeDataFiles) {
  state::tmy saved;
  state::new_game(saved);
  saved.name = sjis::from_utf8("ゾエル");
  saved.gold = 345;
  folder.write("dat/my.dat", state::write_save(saved));
  write_data_files();

  state::load_data(game, folder.path(), ui);

  EXPECT_TRUE(ui.errors().empty());
  EXPECT_EQ(game.my.gold, 345);
  EXPECT_EQ(sjis::to_utf8(game.enemies.get(1).name), "コウモリ");
  // name.dat has two lines, so slot 2 was never filled and reads as an empty name.
  EXPECT_EQ(game.enemies.get(2).name, "");
  EXPECT_EQ(sjis::to_utf8(game.staff.get(1)), "end");
  EXPECT_EQ(sjis::to_utf8(game.jobs.get(0)), "旅人");
}

TEST_F(GameFiles, MissingSaveShowsTheErrorBoxAndStillReadsTheDataFiles) {
  write_data_files();
  state::load_data(game, folder.path(), ui);
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "ﾌｧｲﾙが見つかりません.");
  // Level 0 shows that a failed load starts no new game, since new_game would have set the level
  // to 1.
  EXPECT_EQ(game.my.lv, 0);
  EXPECT_EQ(game.my.name, "");
  EXPECT_EQ(sjis::to_utf8(game.enemies.get(0).name), "スライム");
  EXPECT_EQ(sjis::to_utf8(game.jobs.get(1)), "ナイト");
}

TEST_F(GameFiles, BadNumberInTheSaveStillReadsTheDataFiles) {
  folder.write("dat/my.dat", "zoel\r\n3\r\nabc\r\n");
  write_data_files();
  state::load_data(game, folder.path(), ui);
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "入力値が数値ではありません.");
  EXPECT_EQ(game.my.name, "zoel");
  EXPECT_EQ(game.my.misc_n, 3);
  EXPECT_EQ(sjis::to_utf8(game.enemies.get(0).name), "スライム");
}

TEST_F(GameFiles, EachMissingDataFileHasItsOwnErrorBox) {
  // A complete save of default values, so that the save itself adds no error box to the count
  // below.
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  folder.write("dat/staff.dat", lines({"a"}));
  state::load_data(game, folder.path(), ui);
  EXPECT_EQ(ui.errors().size(), 2u);  // name.dat and job.dat
  EXPECT_EQ(game.staff.get(0), "a");
}

TEST_F(GameFiles, ShortNameFileLeavesTheRestEmpty) {
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "e" + std::to_string(i) + "\r\n";
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  write_data_files();
  // Replaces the two names that write_data_files has just written, so it has to come after that
  // call.
  folder.write("dat/name.dat", ten);
  state::load_data(game, folder.path(), ui);
  EXPECT_TRUE(ui.errors().empty());
  EXPECT_EQ(game.enemies.get(9).name, "e9");
  // ASSERT stops at the first wrong slot instead of reporting up to 246 of them.
  for (int i = 10; i < 256; ++i) ASSERT_EQ(game.enemies.get(i).name, "") << i;
}

TEST_F(GameFiles, SaveWritesTheSaveAndTheSubmissionFile) {
  std::filesystem::create_directories(folder.path() / "dat");
  state::new_game(game.my);
  game.my.name = sjis::from_utf8("ゾエル");
  game.my.lv = 7;
  game.my.job = 2;
  game.my.point = 4500;
  // The job's name is put straight into the table. No job.dat is loaded in this test.
  game.jobs.set(2, sjis::from_utf8("シスター"));

  ASSERT_TRUE(state::save_data(game, folder.path(), ui));

  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(game.my));
  // 4500 points lie in the gap between the bands ending at 4000 and starting at 5001, so nothing
  // follows "Rank:".
  EXPECT_EQ(folder.read("投稿.txt"), lines({"★ヴェルダ・データ", "名前:ゾエル", "LV:7",
                                            "JOB:シスター", "POINT:4500点 Rank:"}));
  game.my.point = 9999;
  game.my.job = 40;  // no name: "JOB:" alone
  ASSERT_TRUE(state::save_data(game, folder.path(), ui));
  EXPECT_EQ(folder.read("投稿.txt"), lines({"★ヴェルダ・データ", "名前:ゾエル", "LV:7",
                                            "JOB:", "POINT:9999点 Rank:さよなら！！"}));
  // No temporary file is left behind: the save and the save before it.
  EXPECT_EQ(files_of("dat"), (std::set<std::string>{"my.dat", "my.dat.bak"}));
}

TEST_F(GameFiles, EachSaveKeepsThePreviousSaveAsTheBackup) {
  std::filesystem::create_directories(folder.path() / "dat");
  ASSERT_TRUE(state::save_data(game, folder.path(), ui));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "dat/my.dat.bak"));  // nothing to keep

  std::string edited = "zoel\n3\nabc\n";  // loads as zeros from line 3 on
  folder.write("dat/my.dat", edited);
  state::load_data(game, folder.path(), ui);
  ASSERT_TRUE(state::save_data(game, folder.path(), ui));
  // The backup has the old file's bytes as they were. A record loaded and written again would have
  // 1094 lines.
  EXPECT_EQ(folder.read("dat/my.dat.bak"), edited);
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(game.my));

  // Taken after the second save, so that the third one must replace the older backup with exactly
  // these bytes.
  std::string first = folder.read("dat/my.dat");
  game.my.gold = 5;
  ASSERT_TRUE(state::save_data(game, folder.path(), ui));
  EXPECT_EQ(folder.read("dat/my.dat.bak"), first);
}

TEST_F(GameFiles, StartRemovesTheTemporariesOfAnInterruptedSave) {
  write_data_files();
  folder.write("dat/my.dat", state::write_save(state::tmy{}));
  // A temporary's name is a dot, the final name, another dot and six characters. The submission
  // file's temporary lies in the game's folder and not in dat, so both places have to be swept.
  folder.write("dat/.my.dat.Qx81aZ", "half");
  folder.write("dat/.my.dat.bak.Qx81aZ", "half");
  folder.write(".投稿.txt.Qx81aZ", "half");
  state::load_data(game, folder.path(), ui);
  EXPECT_EQ(files_of("dat"), (std::set<std::string>{"job.dat", "my.dat", "name.dat", "staff.dat"}));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ".投稿.txt.Qx81aZ"));
}

TEST_F(GameFiles, SaveIntoAMissingFolderFailsWithTheErrorBox) {
  // dat was not created. The save is written before the submission file, so its failure also means
  // that no 投稿.txt appears.
  EXPECT_FALSE(state::save_data(game, folder.path(), ui));
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "ﾌｧｲﾙが見つかりません.");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "投稿.txt"));
}

// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit fails
    // with an error that the code under test can handle.
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. A process without privileges could not raise a lowered hard
    // limit again in the destructor.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes first and the handler second, so that no write under the limit can meet the
  // signal's default action.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  sighandler_t old_handler_;
};

TEST_F(GameFiles, WriteThatFailsMidwayLeavesTheOldSaveIntact) {
  state::tmy old_record;
  state::new_game(old_record);
  old_record.name = "before";
  std::string old_bytes = state::write_save(old_record);
  // A save of 1094 lines, nearly all of one digit, is about 3300 bytes. That is below the 8192 set
  // later, so the backup copy still fits while the new save with its 20000-byte name does not.
  folder.write("dat/my.dat", old_bytes);
  game.my = old_record;
  game.my.name = std::string(20000, 'x');  // far more than the limit below

  bool saved;
  {
    // The limit ends with this block, so it does not bind what the test program writes afterwards.
    FileSizeLimit limit(8192);
    saved = state::save_data(game, folder.path(), ui);
  }

  EXPECT_FALSE(saved);
  ASSERT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(ui.errors()[0], "ﾃﾞｨｽｸに空きがありません.");
  EXPECT_EQ(folder.read("dat/my.dat"), old_bytes);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "投稿.txt"));
  // The half-written new file is gone.
  EXPECT_EQ(files_of("dat"), (std::set<std::string>{"my.dat", "my.dat.bak"}));
}

TEST_F(GameFiles, SubmissionFailureLeavesTheSaveWritten) {
  std::filesystem::create_directories(folder.path() / "dat");
  // A folder under that name makes writing the submission file fail after my.dat is done. The call
  // returns false, yet the new save is kept.
  std::filesystem::create_directories(folder.path() / "投稿.txt");  // a folder in its place
  game.my.name = "x";
  EXPECT_FALSE(state::save_data(game, folder.path(), ui));
  EXPECT_EQ(ui.errors().size(), 1u);
  EXPECT_EQ(folder.read("dat/my.dat"), state::write_save(game.my));
}

}  // namespace
