#include "replay/run_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "base/folder_lock.h"
#include "fakes/other_user.h"
#include "fakes/temp_folder.h"
#include "record/game_hashes.h"
#include "record/run_format.h"
#include "recorded_session.h"

namespace {

// The default case. Its script and expected files are only read here, and games are played on
// copies of its folder.
const std::filesystem::path kCase = std::filesystem::path(REPLAY_TEST_DIR) / "battle_warp";

// Reads in binary, so comparisons are byte for byte. A file that cannot be opened gives an empty
// string.
std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The run a session of the real game would have recorded for a case's script: the steps
// without the comments, then the close and the end.
std::string case_run(const std::filesystem::path& folder = kCase,
                     const std::string& language = "ja", std::uint64_t draws = 27) {
  // The hashes are taken from the kept folder, not from the copy that is played, so an edit made
  // to the copy shows up as a mismatch with the header.
  record::RunHeader header{ZANDORIA_VERSION, 1, language,
                           record::file_sha256(folder / "folder" / "dat" / "my.dat"),
                           record::data_sha256(folder / "folder", language)};
  std::string run = record::header_text(header);
  std::istringstream script(file_text(folder / "script.txt"));
  for (std::string line; std::getline(script, line);) {
    // A skipped line adds nothing to the run, so run line numbers count only the real steps after
    // the header.
    if (!line.empty() && !line.starts_with("#")) run += line + "\n";
  }
  return run + "close\n" +
         record::footer_text(record::file_sha256(folder / "expected_my.dat"), draws);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Status 0 means the run verified and 1 that it did not. The transcript and the verdict go to out,
// while the reason a file was refused before play goes to err.
struct Checked {
  int status;
  std::string out;
  std::string err;
};

// Plays the run on a fresh copy of the case's folder, edited first by `edit`.
Checked check(const std::string& run,
              const std::function<void(const fakes::TempFolder&)>& edit = nullptr,
              const std::filesystem::path& from = kCase) {
  fakes::TempFolder folder;
  std::filesystem::copy(from / "folder", folder.path(), std::filesystem::copy_options::recursive);
  // The edit comes after the copy and before the replay, so it touches neither the kept case nor
  // the hashes already in the run.
  if (edit) edit(folder);
  // The run file lies in a folder of its own, so that it adds nothing to the game folder being
  // replayed.
  fakes::TempFolder place;
  const std::filesystem::path file = place.path() / "run-1.txt";
  // The stream is a temporary, closed at the end of this statement, so the bytes are on file
  // before run_command reads them.
  std::ofstream(file, std::ios::binary) << run;
  std::ostringstream out, err;
  const int status = replay::run_command(file, folder.path(), out, err);
  return {status, out.str(), err.str()};
}

// Gives the last line without its newlines. For "a\nbc\n" end is 3 and the newline before it is at
// 1, so substr(2, 2) gives "bc". With no earlier newline, rfind gives npos, the start wraps round
// to 0 and the length to end + 1, which is the whole text.
std::string last_line(const std::string& text) {
  const std::size_t end = text.find_last_not_of('\n');
  return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
}

// Line 7 is the first step: click BitBtn2, then hatena_b (8), answer no (9), hatena_b (10),
// answer yes (11), go_b (12), go_b (13), hatena_b (14), ..., close (18), saved (19), draws (20).
TEST(RunCheck, TheRecordedRunVerifiesWithTheCasesTranscript) {
  // Only the verdict line is added to the case's expected transcript, so a replayed run prints
  // what the plain script does.
  Checked checked = check(case_run());
  EXPECT_EQ(checked.status, 0) << checked.err;
  EXPECT_EQ(checked.out, file_text(kCase / "expected_transcript.txt") + "run verified\n");
}

TEST(RunCheck, EachChangeIsRefusedWhereTheReplayPartsFromIt) {
  struct Case {
    const char* what;
    std::string run;
    const char* verdict;
  };
  const std::string run = case_run();
  const Case cases[] = {
      {"a click changed", replaced(run, "click go_b", "click ken_b"),
       "run parted at line 14: expected click hatena_b, came confirmation without a scripted "
       "answer: "},
      {"a click a player could not make", replaced(run, "click go_b", "click ok_b"),
       "run parted at line 12: expected click ok_b, came nothing a player could press"},
      {"an answer changed", replaced(run, "answer no", "answer yes"),
       "run parted at line 20: expected draws 27, came draws 25"},
      {"an answer where no question came", replaced(run, "click go_b\n", "click go_b\nanswer no\n"),
       "run parted at line 13: expected answer no to a question, came no question"},
      {"another seed", replaced(run, "seed 1\n", "seed 2\n"),
       "run parted at line 14: expected click hatena_b, came confirmation without a scripted "
       "answer: "},
      {"another game version", replaced(run, "game " ZANDORIA_VERSION, "game 0.0.1"),
       "run parted at line 2: expected game 0.0.1, came game " ZANDORIA_VERSION},
      {"the session cut off at a line's end", run.substr(0, run.find("click go_b")),
       "run parted at line 12: expected saved HASH and draws N, the end of the session, came "
       "the end of the file (the session was cut off)"},
      {"the session cut off within a line", run.substr(0, run.find("click go_b") + 5),
       "run parted at line 12: expected saved HASH and draws N, the end of the session, came "
       "the end of the file within a line (the session was cut off)"},
      {"the end cut off after its save", run.substr(0, run.find("draws ")),
       "run parted at line 20: expected saved HASH and draws N, the end of the session, came "
       "the end of the file (the session was cut off)"},
      {"another save at the end",
       replaced(run, record::file_sha256(kCase / "expected_my.dat"), std::string(64, '0')),
       "run parted at line 19: expected saved 0000000000"},
  };
  for (const Case& c : cases) {
    Checked checked = check(c.run);
    EXPECT_EQ(checked.status, 1) << c.what;
    // Compares only the beginning, since some verdicts go on with text the table leaves out, such
    // as the question asked or the hash reached.
    EXPECT_TRUE(last_line(checked.out).starts_with(c.verdict))
        << c.what << ": " << last_line(checked.out) << checked.err;
  }
}

TEST(RunCheck, AnEditedStartingSaveOrDataPartAtTheirHeaderLines) {
  Checked save = check(case_run(), [](const fakes::TempFolder& folder) {
    std::ofstream(folder.path() / "dat" / "my.dat", std::ios::app | std::ios::binary) << "x";
  });
  EXPECT_EQ(save.status, 1);
  EXPECT_TRUE(last_line(save.out).starts_with("run parted at line 5: expected save ")) << save.out;
  Checked data = check(case_run(), [](const fakes::TempFolder& folder) {
    std::ofstream(folder.path() / "dat" / "name.dat", std::ios::app | std::ios::binary) << "x";
  });
  EXPECT_EQ(data.status, 1);
  EXPECT_TRUE(last_line(data.out).starts_with("run parted at line 6: expected data ")) << data.out;
}

TEST(RunCheck, AnEnglishRunPlaysInEnglishOnTheEnglishDataFiles) {
  const std::filesystem::path english = std::filesystem::path(REPLAY_TEST_DIR) / "whole_game_en";
  // The file ends in a newline, which stoull ignores after the digits. The number is needed
  // because the default of 27 draws belongs to the battle_warp case.
  const std::uint64_t draws = std::stoull(file_text(english / "expected_draws.txt"));
  const std::string run = case_run(english, "en", draws);
  Checked checked = check(run, nullptr, english);
  EXPECT_EQ(checked.status, 0) << checked.err << last_line(checked.out);
  EXPECT_EQ(checked.out, file_text(english / "expected_transcript.txt") + "run verified\n");

  // The English data files count: an edited catalogue, or the run said to be Japanese, parts
  // at the data's line.
  Checked edited = check(
      run,
      [](const fakes::TempFolder& folder) {
        std::ofstream(folder.path() / "en" / "messages.mo", std::ios::app | std::ios::binary)
            << "x";
      },
      english);
  EXPECT_TRUE(last_line(edited.out).starts_with("run parted at line 6: expected data "))
      << edited.out;
  Checked japanese = check(replaced(run, "language en", "language ja"), nullptr, english);
  EXPECT_TRUE(last_line(japanese.out).starts_with("run parted at line 6: expected data "))
      << japanese.out;
}

TEST(RunCheck, ADamagedFileIsRefusedBeforeAnythingIsPlayed) {
  const std::string run = case_run();
  Checked damaged = check(replaced(run, "click go_b", "click go_\xff"));
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_NE(damaged.err.find("refused: line 12: a byte that is no printable ASCII"),
            std::string::npos)
      << damaged.err;
  fakes::TempFolder folder;
  std::ostringstream out, err;
  // A run file that does not exist also ends in status 1 with a reason, not in an exception.
  EXPECT_EQ(replay::run_command(folder.path() / "none.txt", folder.path(), out, err), 1);
  EXPECT_NE(err.str().find("cannot read the run file"), std::string::npos) << err.str();
}

// The game's save failed (a full disk), or it ended without saving: its run ends on the save it
// began on, which the replay, saving what it played, does not reach. The verdict says why.
TEST(RunCheck, ARunThatEndsOnTheSaveItBeganOnNamesTheFailedSave) {
  // Only the saved line near the end changes. The header keeps its own hash of the starting save,
  // and the verdict can tell a failed save because the two are now equal.
  const std::string run = replaced(case_run(), record::file_sha256(kCase / "expected_my.dat"),
                                   record::file_sha256(kCase / "folder" / "dat" / "my.dat"));
  Checked checked = check(run);
  EXPECT_EQ(checked.status, 1);
  EXPECT_TRUE(last_line(checked.out)
                  .starts_with("run parted at line 19: expected saved " +
                               record::file_sha256(kCase / "folder" / "dat" / "my.dat") +
                               " (the save the session began on: its save failed, or it ended "
                               "without saving), came saved "))
      << last_line(checked.out);
}

// The switches of the language a session recorded play as the replay tool's language lines.
TEST(RunCheck, TheLanguageSwitchesOfARunAreShown) {
  // Two copies are needed: the recorded session plays in the first and saves there when it closes,
  // while the replay must start from the save the header names, which the second still holds.
  fakes::TempFolder game, start;
  const std::filesystem::path switched = std::filesystem::path(REPLAY_TEST_DIR) / "language_switch";
  std::filesystem::copy(switched / "folder", game.path(), std::filesystem::copy_options::recursive);
  std::filesystem::copy(switched / "folder", start.path(),
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path run = replay_test::play_recorded(
      game.path(), 1, "click BitBtn2\nclick go_b\nlanguage en\nclick go_b\nlanguage ja\n");
  std::ostringstream out, err;
  EXPECT_EQ(replay::run_command(run, start.path(), out, err), 0) << out.str() << err.str();
  // The "set" right after the language line shows that the switch writes the current message again
  // in the new language, without waiting for the next click.
  EXPECT_NE(out.str().find("\nlanguage en\nset Found a Blue Potion"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\nlanguage ja\nset "), std::string::npos) << out.str();
}

// Whatever keeps the replay from playing ends it with its reason and status 1, not a crash.
TEST(RunCheck, ARunThatCannotBePlayedSaysWhy) {
  {
    fakes::TempFolder folder;
    std::filesystem::copy(kCase / "folder", folder.path(),
                          std::filesystem::copy_options::recursive);
    // The lock is held until the end of this block, as a running game would hold it, so the game
    // that run_command starts on the same dat/ cannot take it.
    base::FolderLock running_game;
    ASSERT_EQ(running_game.lock(folder.path() / "dat"), base::FolderLock::Result::held);
    fakes::TempFolder place;
    std::ofstream(place.path() / "run-1.txt", std::ios::binary) << case_run();
    std::ostringstream out, err;
    EXPECT_EQ(replay::run_command(place.path() / "run-1.txt", folder.path(), out, err), 1);
    EXPECT_EQ(last_line(out.str()),
              "run not played: the game did not start: ザンドリアはすでに起動しています。");
  }
  {
    // An English run whose catalogue cannot be read (here a folder in its place).
    fakes::TempFolder folder;
    const std::filesystem::path english = std::filesystem::path(REPLAY_TEST_DIR) / "whole_game_en";
    std::filesystem::copy(english / "folder", folder.path(),
                          std::filesystem::copy_options::recursive);
    // The file has to go first, because a folder cannot be created under a name that a file still
    // holds.
    std::filesystem::remove(folder.path() / "en" / "messages.mo");
    std::filesystem::create_directory(folder.path() / "en" / "messages.mo");
    std::string run = case_run(english, "en", 1);
    run = replaced(run, record::data_sha256(english / "folder", "en"),
                   record::data_sha256(folder.path(), "en"));
    fakes::TempFolder place;
    std::ofstream(place.path() / "run-1.txt", std::ios::binary) << run;
    std::ostringstream out, err;
    EXPECT_EQ(replay::run_command(place.path() / "run-1.txt", folder.path(), out, err), 1);
    EXPECT_TRUE(last_line(out.str()).starts_with("run not played: ")) << out.str() << err.str();
  }
  {
    // A dat/ that takes no new files: the replay cannot save as the game does.
    fakes::TempFolder folder, place;
    std::filesystem::copy(kCase / "folder", folder.path(),
                          std::filesystem::copy_options::recursive);
    std::ofstream(place.path() / "run-1.txt", std::ios::binary) << case_run();
    namespace fs = std::filesystem;
    // Opens both outer folders to the other user, who must get through them to reach dat/ and the
    // run file. The call is not recursive, so what lies inside keeps its own permissions.
    for (const fs::path& path : {folder.path(), place.path()})
      fs::permissions(path, fs::perms::all);
    // Others may list and enter dat/ but not create files in it, while the owner keeps full
    // rights.
    fs::permissions(folder.path() / "dat",
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // The replay runs as another user because the owner could still write to dat/. The status and
    // the verdict are joined into one result, which as_other_user hands back to the expectation.
    EXPECT_TRUE(fakes::as_other_user([&] {
      std::ostringstream out, err;
      return replay::run_command(place.path() / "run-1.txt", folder.path(), out, err) == 1 &&
             last_line(out.str()).starts_with(
                 "run not played: " + (folder.path() / "dat").string() + " takes no new files");
    }));
  }
}

}  // namespace
