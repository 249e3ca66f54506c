#include "replay/replay.h"

#include "replay/session.h"

namespace replay {

RunSummary run(const std::filesystem::path& folder, std::uint64_t seed,
               const std::vector<Command>& commands,
               const std::function<void(const std::string& line)>& out, const RunOptions& options) {
  Session session(folder, seed, out, options);
  session.start();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& command = commands[i];
    std::vector<toolkit::Answer> answers;
    while (i + 1 < commands.size() && commands[i + 1].kind == Command::Kind::answer) {
      answers.push_back(commands[++i].answer);
    }
    switch (command.kind) {
      case Command::Kind::click:
        session.click(command, answers);
        break;
      case Command::Kind::answer:  // no dialog is open: passed over
        break;
      case Command::Kind::close:
        session.close(command.line, answers);
        break;
    }
  }
  std::size_t held_waves = session.held_waves();
  session.close(commands.empty() ? 0 : commands.back().line, {});
  return RunSummary{held_waves, session.tape(), session.ticks(), session.draws()};
}

}  // namespace replay
