/*
 * Offers a Session as a game played command by command, and builds the whole-script run on top of
 * it. Game passes each command to the Session it owns; run gathers the answers behind each
 * command, plays them together and finishes with a close.
 */
#include "replay/replay.h"

#include "replay/session.h"

namespace replay {

Game::Game(const std::filesystem::path& folder, std::uint64_t seed,
           const std::function<void(const std::string& line)>& out, const RunOptions& options)
    : session_(std::make_unique<Session>(folder, seed, out, options)) {
  session_->start();
}

// Defined here, where Session is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Game::~Game() = default;

std::optional<std::size_t> Game::play(const Command& command,
                                      const std::vector<toolkit::Answer>& answers) {
  switch (command.kind) {
    case Command::Kind::click:
      return session_->click(command, answers);
    case Command::Kind::key:
      return session_->key(command, answers);
    case Command::Kind::answer:  // no dialog is open: passed over
      // The command is itself an answer that nothing took, so it counts along with those after it.
      return answers.size() + 1;
    case Command::Kind::close:
      return session_->close(command.line, answers);
    case Command::Kind::language:
      session_->language(command);
      return answers.size();
  }
  return answers.size();
}

bool Game::can_click(const std::string& name) {
  return session_->can_click({Command::Kind::click, name, toolkit::Answer::yes, 0});
}

const state::GameState& Game::game_state() {
  return session_->app().game();
}

RunSummary Game::finish(int line) {
  // Read before the close, while the other figures are read after it and so include what the close
  // itself did.
  std::size_t held_waves = session_->held_waves();
  session_->close(line, {});
  return RunSummary{held_waves, session_->tape(), session_->ticks(), session_->draws(),
                    session_->why_still_open()};
}

std::optional<std::string> Game::why_still_open() const {
  return session_->why_still_open();
}

RunSummary run(const std::filesystem::path& folder, std::uint64_t seed,
               const std::vector<Command>& commands,
               const std::function<void(const std::string& line)>& out, const RunOptions& options) {
  Game game(folder, seed, out, options);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& command = commands[i];
    std::vector<toolkit::Answer> answers;
    // Takes the answers along with their command, moving i past them: click, answer, answer, click
    // makes two calls of play, the first with two answers.
    while (i + 1 < commands.size() && commands[i + 1].kind == Command::Kind::answer) {
      answers.push_back(commands[++i].answer);
    }
    game.play(command, answers);
  }
  return game.finish(commands.empty() ? 0 : commands.back().line);
}

}  // namespace replay
