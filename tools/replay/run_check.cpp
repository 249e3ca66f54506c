#include "replay/run_check.h"

#include <optional>
#include <vector>

#include "base/language_choice.h"
#include "record/game_hashes.h"
#include "replay/replay.h"
#include "state/paths.h"

namespace replay {
namespace {

Command command_of(const record::RunStep& step) {
  const toolkit::Answer answer = step.yes ? toolkit::Answer::yes : toolkit::Answer::no;
  switch (step.kind) {
    case record::RunStep::Kind::click:
      return {Command::Kind::click, step.name, answer, step.line};
    case record::RunStep::Kind::key:
      return {Command::Kind::key, step.name, answer, step.line};
    case record::RunStep::Kind::answer:
      return {Command::Kind::answer, "", answer, step.line};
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
    case record::RunStep::Kind::close:
      break;
  }
  return "close";
}

std::optional<RunParting> header_parting(const record::Run& run,
                                         const std::filesystem::path& folder,
                                         bool check_start_save) {
  if (run.header.game_version != ZANDORIA_VERSION) {
    return RunParting{record::kGameLine, "game " + run.header.game_version,
                      "game " ZANDORIA_VERSION " (this replay tool's)"};
  }
  const std::string save = record::file_sha256(state::save_file(folder / "dat"));
  if (check_start_save && save != run.header.save_sha256) {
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
std::optional<RunParting> play_steps(Game& game, const std::vector<record::RunStep>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const record::RunStep& step = steps[i];
    if (step.kind == record::RunStep::Kind::answer) {  // after no click, key or close
      return RunParting{step.line, step_text(step) + " to a question", "no question"};
    }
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
    if (!unused) return RunParting{step.line, step_text(step), "nothing a player could press"};
    if (*unused > 0) {
      const record::RunStep& stray = *answer_steps[answers.size() - *unused];
      return RunParting{stray.line, step_text(stray) + " to a question", "no question"};
    }
  }
  return std::nullopt;
}

}  // namespace

RunVerdict check_run(const record::Run& run, const std::filesystem::path& folder,
                     const std::function<void(const std::string& line)>& out,
                     bool check_start_save) {
  RunVerdict verdict;
  if (std::optional<RunParting> parting = header_parting(run, folder, check_start_save)) {
    verdict.parting = *parting;
    return verdict;
  }
  RunOptions options;
  options.language = text::language_named(run.header.language).value_or(text::Language::kJapanese);
  Game game(folder, run.header.seed, out, options);
  std::optional<RunParting> parting = play_steps(game, run.steps);
  const int last_line = run.steps.empty() ? record::kDataLine : run.steps.back().line;
  RunSummary summary = game.finish(last_line);
  verdict.saved_sha256 = record::file_sha256(state::save_file(folder / "dat"));
  if (parting) {
    verdict.parting = *parting;
  } else if (!run.end) {
    verdict.parting = {run.lines + 1, "saved HASH and draws N, the end of the session",
                       "the end of the file (the session was cut off)"};
  } else if (summary.draws != run.end->draws) {
    verdict.parting = {run.end->draws_line, "draws " + std::to_string(run.end->draws),
                       "draws " + std::to_string(summary.draws)};
  } else if (verdict.saved_sha256 != run.end->saved_sha256) {
    verdict.parting = {run.end->saved_line, "saved " + run.end->saved_sha256,
                       "saved " + verdict.saved_sha256};
  } else {
    verdict.verified = true;
  }
  return verdict;
}

std::string verdict_line(const RunVerdict& verdict) {
  if (verdict.verified) return "run verified";
  return "run parted at line " + std::to_string(verdict.parting.line) + ": expected " +
         verdict.parting.expected + ", came " + verdict.parting.came;
}

}  // namespace replay
