// zandoria-replay FOLDER --seed N [--language ja|en] SCRIPT
// Plays the game in FOLDER without a display from the commands in SCRIPT and prints what a
// player would have seen and heard, one event per line; at the end, the number of random
// numbers the game drew goes to standard error.
// zandoria-replay --run FILE FOLDER
// Plays the run file a session of the game recorded on FOLDER, a copy of the folder it began
// on, prints the same, and then whether the replay kept to the run.
// zandoria-replay --verify-score FILE [FOLDER]
// Plays the chain of sessions of a score file on the data files of FOLDER (the game's own data
// when not given) and prints the submission file it arrives at.

#include <exception>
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

constexpr const char* kUsage =
    "usage: zandoria-replay --verify-score FILE [FOLDER]\n"
    "       zandoria-replay --run FILE FOLDER\n"
    "       zandoria-replay FOLDER --seed N [--language ja|en] SCRIPT\n";

constexpr const char* kHelp =
    "Checks the score files and run files of Zandoria, and plays the game from a script, without\n"
    "a display or a sound device.\n"
    "\n"
    "  --verify-score FILE [FOLDER]\n"
    "      Plays the sessions of a score file (zandoria --export-score FILE) from the new game\n"
    "      they began with, each on the save the one before left, on the data files of FOLDER\n"
    "      (by default the game's own, found beside this program or in its installation), and\n"
    "      prints the submission file they arrive at, then \"score verified\" (status 0) or where\n"
    "      the chain breaks (status 1).\n"
    "  --run FILE FOLDER\n"
    "      Plays one run file of the game's runs/ on FOLDER, a copy of the folder its session\n"
    "      began on (dat/ with the data files and that my.dat), prints what the player saw and\n"
    "      heard, then \"run verified\" or the first line where the replay parted from the run.\n"
    "      The replay saves into FOLDER, as the game does.\n"
    "  FOLDER --seed N [--language ja|en] SCRIPT\n"
    "      Plays the script's commands on FOLDER with the random numbers of seed N (0 to\n"
    "      18446744073709551615) and prints what a player would have seen and heard.\n"
    "  --help, --version\n"
    "\n"
    "A score verified shows that every session followed the game's rules from a new game on,\n"
    "each on the save the one before left; it cannot show that the luck of a session was not\n"
    "chosen by playing it over and over offline, nor that a backup was not put back.\n"
    "The manual page zandoria-replay(6) says more.\n";

int usage() {
  std::cerr << kUsage << "  N is a whole number from 0 to 18446744073709551615\n";
  return 2;
}

// The folder of the game's data that this program was built and installed with.
std::filesystem::path game_data() {
  return state::game_data_folder(state::executable_folder(), ZANDORIA_DATA_FROM_BIN);
}

int play_script(const std::vector<std::string>& words) {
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

int command(const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "--help") {
    std::cout << kUsage << "\n" << kHelp;
    return 0;
  }
  if (words.size() == 1 && words[0] == "--version") {
    std::cout << "zandoria-replay " ZANDORIA_VERSION "\n";
    return 0;
  }
  if (words.size() == 3 && words[0] == "--run") {
    return replay::run_command(words[1], words[2], std::cout, std::cerr);
  }
  if ((words.size() == 2 || words.size() == 3) && words[0] == "--verify-score") {
    const std::filesystem::path folder =
        words.size() == 3 ? std::filesystem::path(words[2]) : game_data();
    return replay::verify_score_command(words[1], folder, std::cout, std::cerr);
  }
  return play_script(words);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return command(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "zandoria-replay: " << e.what() << "\n";
    return 1;
  }
}
