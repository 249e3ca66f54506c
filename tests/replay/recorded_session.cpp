/*
 * Drives a real replay::Game through a script while a record::Recorder writes down what the game
 * took, which gives tests a genuine run file. The starting save is read before the game exists,
 * since its hash goes into the run's header and its bytes are needed again at the end. How the
 * session ends decides whether the close and the final hash are written.
 */
#include "recorded_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include "base/file_io.h"
#include "record/game_hashes.h"
#include "record/recorder.h"
#include "record/run_folder.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "state/paths.h"

namespace replay_test {

std::string bytes_of(const std::filesystem::path& file) {
  std::string bytes;
  base::read_file(file, bytes);
  return bytes;
}

std::filesystem::path play_recorded(const std::filesystem::path& folder, std::uint64_t seed,
                                    const std::string& script, Ending ending) {
  const std::filesystem::path dat = folder / "dat";
  const std::filesystem::path save = state::save_file(dat),
                              submission = state::submission_file(folder);
  const std::string submission_before = bytes_of(submission);
  const record::StartSave start = record::read_start_save(save);
  std::ostringstream errors;
  record::Recorder recorder(
      record::runs_folder(dat),
      {ZANDORIA_VERSION, seed, "ja", start.sha256, record::data_sha256(folder)}, errors,
      start.bytes);
  std::istringstream lines(script);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // Held in an optional so that the game can be destroyed at a chosen point, before the files it
  // leaves are looked at.
  std::optional<replay::Game> game;
  game.emplace(
      folder, seed, [](const std::string&) {}, replay::RunOptions{.saves_wait_for_disk = false});
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].starts_with("#")) {
      recorder.line(all[i]);
      continue;
    }
    std::istringstream one(all[i]);
    // Each line is parsed alone, so that i keeps pointing into the script. A line that yields no
    // command makes at(0) throw.
    const replay::Command command = replay::read_script(one).at(0);
    std::vector<toolkit::Answer> answers;
    // Takes the answers along with their click, so a click that is skipped below drops its answers
    // too.
    while (i + 1 < all.size() && all[i + 1].starts_with("answer ")) {
      answers.push_back(all[++i] == "answer yes" ? toolkit::Answer::yes : toolkit::Answer::no);
    }
    if (command.kind == replay::Command::Kind::language) {
      game->play(command, answers);
      recorder.line("language " + command.name);
      continue;
    }
    if (!game->can_click(command.name)) continue;
    recorder.line("click " + command.name);
    const std::size_t unused = game->play(command, answers).value();
    // Leaves out the answers no question took: with three answers and one unused, only a = 0 and a
    // = 1 are recorded.
    for (std::size_t a = 0; a + unused < answers.size(); ++a) {
      recorder.line(answers[a] == toolkit::Answer::yes ? "answer yes" : "answer no");
    }
  }
  if (ending == Ending::killed) {
    // The game ends where it stands: nothing more is written, nothing saved.
    game.reset();
    EXPECT_EQ(bytes_of(save), start.bytes.value_or("")) << "a killed game saved";
    return recorder.file();
  }
  recorder.line("close");
  const replay::RunSummary summary = game->finish(0);
  game.reset();
  if (ending == Ending::save_failed) {
    // Puts back what finish may have written. This comes before the hash below, so the run ends on
    // the starting save's hash. It needs a starting save, as value() throws without one.
    base::write_file_atomically(save, start.bytes.value());
    base::write_file_atomically(submission, submission_before);
  }
  recorder.finish(record::file_sha256(save), summary.draws);
  EXPECT_EQ(errors.str(), "");
  return recorder.file();
}

}  // namespace replay_test
