/*
 * Replays a recorded run on a folder and compares it with the recording. The header is checked
 * first, then the steps are played through one Game, and after the closing save the number of
 * draws and the save's hash are compared with the run's end. The first difference becomes a
 * parting, with the run's line, what was expected and what came. A replay that could not be
 * carried out is reported as not played instead, so that a failed save is not mistaken for a
 * difference in play.
 */
#include "replay/run_check.h"

#include <optional>
#include <sstream>
#include <vector>

#include "base/file_io.h"
#include "base/language_choice.h"
#include "base/sjis.h"
#include "record/game_hashes.h"
#include "replay/replay.h"
#include "state/paths.h"
#include "state/submission.h"

namespace replay {
namespace {

// The step's own line goes into the command, so an error names a line of the run file. Close is
// handled after the switch, which gives every path a return value.
Command command_of(const record::RunStep& step) {
  const toolkit::Answer answer = step.yes ? toolkit::Answer::yes : toolkit::Answer::no;
  switch (step.kind) {
    case record::RunStep::Kind::click:
      return {Command::Kind::click, step.name, answer, step.line};
    case record::RunStep::Kind::key:
      return {Command::Kind::key, step.name, answer, step.line};
    case record::RunStep::Kind::answer:
      return {Command::Kind::answer, "", answer, step.line};
    case record::RunStep::Kind::language:
      return {Command::Kind::language, step.name, answer, step.line};
    case record::RunStep::Kind::close:
      break;
  }
  return {Command::Kind::close, "", answer, step.line};
}

std::string step_text(const record::RunStep& step) {
  switch (step.kind) {
    case record::RunStep::Kind::click:
      return "click " + step.name;
    case record::RunStep::Kind::key:
      return "key " + step.name;
    case record::RunStep::Kind::answer:
      return step.yes ? "answer yes" : "answer no";
    case record::RunStep::Kind::language:
      return "language " + step.name;
    case record::RunStep::Kind::close:
      break;
  }
  return "close";
}

// Compares the version, the save and the data with what the run was recorded on, and reports the
// first that differs. This has to come before any play, because the replay saves into the same
// folder and would change the hash of my.dat.
std::optional<RunParting> header_parting(const record::Run& run,
                                         const std::filesystem::path& folder) {
  if (run.header.game_version != ZANDORIA_VERSION) {
    return RunParting{record::kGameLine, "game " + run.header.game_version,
                      "game " ZANDORIA_VERSION " (this replay tool's)"};
  }
  const std::string save = record::file_sha256(state::save_file(folder / "dat"));
  if (save != run.header.save_sha256) {
    return RunParting{record::kSaveLine, "save " + run.header.save_sha256,
                      "save " + save + " (the folder's dat/my.dat)"};
  }
  const std::string data = record::data_sha256(folder, run.header.language);
  if (data != run.header.data_sha256) {
    return RunParting{record::kDataLine, "data " + run.header.data_sha256,
                      "data " + data + " (the folder's data files)"};
  }
  return std::nullopt;
}

// The message of a ScriptError without the "line N: " it begins with.
std::string without_line_number(const std::string& message) {
  const std::size_t colon = message.find(": ");
  return message.starts_with("line ") && colon != std::string::npos ? message.substr(colon + 2)
                                                                    : message;
}

// Plays the steps; the first parting, if any.
std::optional<RunParting> play_steps(
    Game& game, const std::vector<record::RunStep>& steps,
    const std::function<void(std::size_t step, Game& game)>& after_step) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The loop below moves i past the answers, so the index of the step itself is kept for
    // after_step.
    const std::size_t played = i;
    const record::RunStep& step = steps[i];
    // Answers behind another step are gathered with it below, so only an answer at the very start
    // of the run gets here.
    if (step.kind == record::RunStep::Kind::answer) {  // after no click, key or close
      return RunParting{step.line, step_text(step) + " to a question", "no question"};
    }
    // Runs parallel to answers, so that an answer left over can be traced back to its line in the
    // run.
    std::vector<const record::RunStep*> answer_steps;
    std::vector<toolkit::Answer> answers;
    while (i + 1 < steps.size() && steps[i + 1].kind == record::RunStep::Kind::answer) {
      answer_steps.push_back(&steps[++i]);
      answers.push_back(answer_steps.back()->yes ? toolkit::Answer::yes : toolkit::Answer::no);
    }
    std::optional<std::size_t> unused;
    try {
      unused = game.play(command_of(step), answers);
    } catch (const ScriptError& e) {
      return RunParting{step.line, step_text(step), without_line_number(e.what())};
    }
    // An empty result means the step pressed nothing; zero means it was played and every answer
    // was used.
    if (!unused) return RunParting{step.line, step_text(step), "nothing a player could press"};
    if (*unused > 0) {
      // Questions take answers from the front, so the unused ones are at the back: with three
      // answers and one unused, index 2 is the first stray.
      const record::RunStep& stray = *answer_steps[answers.size() - *unused];
      return RunParting{stray.line, step_text(stray) + " to a question", "no question"};
    }
    // Called only for a step that was played and whose answers were all taken.
    if (after_step) after_step(played, game);
  }
  return std::nullopt;
}

// The parting at the end of the run: the end missing, another number of draws, another save.
std::optional<RunParting> end_parting(const record::Run& run, std::uint64_t draws,
                                      const std::string& saved_sha256) {
  // Without a recorded end there is nothing to compare, so the parting is placed on the line after
  // the last one.
  if (!run.end) {
    return RunParting{run.lines + 1, "saved HASH and draws N, the end of the session",
                      run.cut_in_a_line
                          ? "the end of the file within a line (the session was cut off)"
                          : "the end of the file (the session was cut off)"};
  }
  // The draws are compared before the save, so when both differ the parting names the draws.
  if (draws != run.end->draws) {
    return RunParting{run.end->draws_line, "draws " + std::to_string(run.end->draws),
                      "draws " + std::to_string(draws)};
  }
  if (saved_sha256 == run.end->saved_sha256) return std::nullopt;
  // A session whose end is the save it began on left the save as it found it, though the
  // replay saved what it played: the game's save failed, or the game ended without saving.
  const std::string expected =
      "saved " + run.end->saved_sha256 +
      (run.end->saved_sha256 == run.header.save_sha256
           ? " (the save the session began on: its save failed, or it ended without saving)"
           : "");
  return RunParting{run.end->saved_line, expected, "saved " + saved_sha256};
}

// Why the replay cannot save in the folder as the game did, or nothing.
std::optional<std::string> unwritable(const std::filesystem::path& folder) {
  const std::filesystem::path save = state::save_file(folder / "dat");
  if (base::is_written_in_place(save)) {
    return (folder / "dat").string() +
           " takes no new files: the replay saves there as the game does, give it a copy it may "
           "write";
  }
  return std::nullopt;
}

}  // namespace

// The outcome is one of three: verified, not played with a reason, or a parting. The checks run
// from the earliest cause to the latest, and each returns at once, so a later symptom does not
// hide what led to it.
RunVerdict check_run(const record::Run& run, const std::filesystem::path& folder,
                     const std::function<void(const std::string& line)>& out,
                     const CheckOptions& check) {
  RunVerdict verdict;
  if (std::optional<RunParting> parting = header_parting(run, folder)) {
    verdict.parting = *parting;
    return verdict;
  }
  // Checked before the Game is made, so a refused folder is left without a replay in it.
  if (std::optional<std::string> refused = unwritable(folder)) {
    verdict.not_played = *refused;
    return verdict;
  }
  RunOptions options;
  options.language = text::language_named(run.header.language).value_or(text::Language::kJapanese);
  options.saves_wait_for_disk = check.saves_wait_for_disk;
  // Declared outside the try block so that a parting already found survives an exception thrown
  // afterwards.
  std::optional<RunParting> parting;
  RunSummary summary{};
  try {
    Game game(folder, run.header.seed, out, options);
    parting = play_steps(game, run.steps, check.after_step);
    // A run without steps has no last line, so the close is given the header's data line.
    const int last_line = run.steps.empty() ? record::kDataLine : run.steps.back().line;
    try {
      // The game is closed even after a parting, so the submission text below is taken from the
      // state after the close.
      summary = game.finish(last_line);
    } catch (const ScriptError& e) {
      // A second close asks whether to quit without saving: the first one's save failed.
      summary.unclosed = game.why_still_open().value_or(e.what());
    }
    // Must be read inside this block, while the Game that owns the state still exists.
    verdict.shown_submission = utf8_lines(state::shown_submission_text(game.game_state()));
  } catch (const ScriptError& e) {
    verdict.not_played = e.what();
  }
  if (parting) {
    verdict.parting = *parting;
    // A parting found in the steps outranks an error from closing the game afterwards, and
    // verdict_line would otherwise print the error.
    verdict.not_played.reset();
    return verdict;
  }
  if (verdict.not_played) return verdict;
  // Must come before the hash below: after a failed save, the file's hash would not show what the
  // replay played to.
  if (summary.unclosed) {
    verdict.not_played =
        "the replay's save in " + (folder / "dat").string() + " failed (" + *summary.unclosed + ")";
    return verdict;
  }
  verdict.saved_sha256 = record::file_sha256(state::save_file(folder / "dat"));
  if (std::optional<RunParting> at_end = end_parting(run, summary.draws, verdict.saved_sha256)) {
    verdict.parting = *at_end;
  } else {
    verdict.verified = true;
  }
  return verdict;
}

// Splits before converting, so each line is decoded by itself. "A\r\nB" becomes "A\nB\n": carriage
// returns go, and the last line gains a newline if it had none. Empty text stays empty.
std::string utf8_lines(const std::string& sjis) {
  std::string text;
  std::istringstream lines(sjis);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += sjis::to_utf8(line) + "\n";
  }
  return text;
}

std::string verdict_line(const RunVerdict& verdict) {
  if (verdict.verified) return "run verified";
  // Tested before the parting, whose fields mean something only when the run is neither verified
  // nor unplayed.
  if (verdict.not_played) return "run not played: " + *verdict.not_played;
  return "run parted at line " + std::to_string(verdict.parting.line) + ": expected " +
         verdict.parting.expected + ", came " + verdict.parting.came;
}

}  // namespace replay
