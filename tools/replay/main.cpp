// zandoria-replay FOLDER --seed N [--language ja|en] SCRIPT
// Plays the game in FOLDER without a display from the commands in SCRIPT and prints what a
// player would have seen and heard, one event per line; at the end, the number of random
// numbers the game drew goes to standard error.
// zandoria-replay --run FILE FOLDER
// Plays the run file a session of the game recorded on FOLDER, a copy of the folder it began
// on, prints the same, and then whether the replay kept to the run.
// zandoria-replay --verify-score FILE [FOLDER]
// Plays the chain of sessions of a score file from the new game's save and data files of FOLDER
// (the tool's own folder when not given) and prints the submission file it arrives at.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "replay/arguments.h"
#include "replay/replay.h"
#include "replay/run_command.h"
#include "replay/score_check.h"
#include "state/paths.h"

namespace {

int usage() {
  std::cerr << "usage: zandoria-replay FOLDER --seed N [--language ja|en] SCRIPT\n"
               "       zandoria-replay --run FILE FOLDER\n"
               "       zandoria-replay --verify-score FILE [FOLDER]\n"
               "  N is a whole number from 0 to 18446744073709551615\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 3 && words[0] == "--run") {
    return replay::run_command(words[1], words[2], std::cout, std::cerr);
  }
  if ((words.size() == 2 || words.size() == 3) && words[0] == "--verify-score") {
    const std::filesystem::path folder =
        words.size() == 3 ? std::filesystem::path(words[2]) : state::executable_folder();
    return replay::verify_score_command(words[1], folder, std::cout, std::cerr);
  }
  std::optional<replay::Arguments> args = replay::parse_arguments(words);
  if (!args) return usage();
  std::vector<replay::Command> commands;
  try {
    commands = replay::read_script_file(args->script);
  } catch (const replay::ScriptError& e) {
    std::cerr << args->script.string() << ": " << e.what() << "\n";
    return 2;
  }
  try {
    replay::RunSummary summary = replay::run(
        args->folder, args->seed, commands,
        [](const std::string& line) { std::cout << line << '\n'; }, {.language = args->language});
    std::cerr << summary.draws << " random draws\n";
  } catch (const replay::ScriptError& e) {
    std::cout.flush();
    std::cerr << args->script.string() << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
