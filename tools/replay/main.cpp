// zandoria-replay FOLDER --seed N SCRIPT
// Plays the game in FOLDER without a display from the commands in SCRIPT and prints what a
// player would have seen and heard, one event per line.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "replay/replay.h"

namespace {

int usage() {
  std::cerr << "usage: zandoria-replay FOLDER --seed N SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || std::string(argv[2]) != "--seed") return usage();
  std::uint64_t seed = 0;
  try {
    std::size_t used = 0;
    seed = std::stoull(argv[3], &used);
    if (used != std::string(argv[3]).size()) return usage();
  } catch (const std::exception&) {
    return usage();
  }
  std::ifstream script(argv[4]);
  if (!script) {
    std::cerr << "cannot read " << argv[4] << "\n";
    return 2;
  }
  try {
    auto commands = replay::read_script(script);
    replay::run(argv[1], seed, commands,
                [](const std::string& line) { std::cout << line << '\n'; });
  } catch (const replay::ScriptError& e) {
    std::cout.flush();
    std::cerr << argv[4] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
