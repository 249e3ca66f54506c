// zandoria-replay FOLDER --seed N [--language ja|en] SCRIPT
// Plays the game in FOLDER without a display from the commands in SCRIPT and prints what a
// player would have seen and heard, one event per line; at the end, the number of random
// numbers the game drew goes to standard error.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "replay/arguments.h"
#include "replay/replay.h"

namespace {

int usage() {
  std::cerr << "usage: zandoria-replay FOLDER --seed N [--language ja|en] SCRIPT\n"
               "  N is a whole number from 0 to 18446744073709551615\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<replay::Arguments> args =
      replay::parse_arguments(std::vector<std::string>(argv + 1, argv + argc));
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
