/*
 * Drives one game through headless windows: start first, then clicks, keys and language switches,
 * then close. Presses and the close go through answered, which queues the answers before the
 * action runs and counts those left over. After a press the timers tick, so that their work is
 * done before the next command. Failures the script's player must hear of come out as ScriptError.
 */
#include "replay/session.h"

#include <stdexcept>

#include "base/language_choice.h"
#include "base/translation.h"
#include "headless/reach.h"
#include "state/language_files.h"

namespace replay {
namespace {

// The options, once the game speaks their language: before the windows are made, since they
// take their texts as they are made.
const RunOptions& in_their_language(const std::filesystem::path& folder,
                                    const RunOptions& options) {
  if (std::optional<std::string> refused = state::use_language(folder, options.language)) {
    throw ScriptError(*refused);
  }
  return options;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here, so options_
// must stay declared before the members that make windows: its initializer is what sets the
// language.
Session::Session(const std::filesystem::path& folder, std::uint64_t seed,
                 const std::function<void(const std::string&)>& out, const RunOptions& options)
    : options_(in_their_language(folder, options)),
      fake_(folder),
      ui_(fake_.ui),
      random_(seed),
      platform_(fake_.platform(random_)),
      transcript_(out),
      app_(platform_) {
  platform_.saves_wait_for_disk = options.saves_wait_for_disk;
  fake_.tape.observer = [this](const headless::Event& event) { transcript_.on_event(event); };
  // The 10 ms timer keeps ticking while a confirmation waits for its answer.
  ui_.while_asking = [this] { tick(); };
}

void Session::start() {
  if (!app_.start()) {
    // Another copy holds the folder, or nothing there can be locked: the box says which.
    throw ScriptError("the game did not start: " + ui_.errors().back());
  }
  app_.form1().sleep_when_idle = options_.sleep_when_idle;
  // Every chapter opened writes its number first.
  app_.form1().set_story_opener([this](int n) {
    transcript_.note("story " + std::to_string(n));
    return app_.form2().open_story(n);
  });
  tick();
}

std::optional<std::size_t> Session::click(const Command& command,
                                          const std::vector<toolkit::Answer>& answers) {
  // A name no window has throws, while a button that is there but out of reach is only noted and
  // skipped. The empty result of that case differs from 0, which means the press happened and used
  // up its answers.
  headless::Button* button = find_button(command);
  if (!reachable(*button)) {
    transcript_.note("ignored " + command.name);
    return std::nullopt;
  }
  std::size_t unused = answered(command.line, answers, [button] { button->click(); });
  tick();
  return unused;
}

std::optional<std::size_t> Session::key(const Command& command,
                                        const std::vector<toolkit::Answer>& answers) {
  // A null button means the key presses nothing at present; like a click out of reach, it leaves a
  // note and no ticks run.
  headless::Button* button = key_button(command.name);
  if (button == nullptr) {
    transcript_.note("ignored key " + command.name);
    return std::nullopt;
  }
  std::size_t unused = answered(command.line, answers, [button] { button->click(); });
  tick();
  return unused;
}

std::size_t Session::close(int line, const std::vector<toolkit::Answer>& answers) {
  headless::Window& main = *ui_.windows().front();
  // With the window already closed no confirmation can open, so all the answers count as unused.
  if (main.closed()) return answers.size();
  return answered(line, answers, [&main] { main.close(); });
}

std::optional<std::string> Session::why_still_open() const {
  if (ui_.windows().front()->closed()) return std::nullopt;
  // The last error is taken as the reason, being the nearest to the failed close.
  return ui_.errors().empty() ? "the main window did not close" : ui_.errors().back();
}

void Session::language(const Command& command) {
  transcript_.note("language " + command.name);
  // switch_language is given no target, so it is called only when the language in use is not the
  // one named.
  if (text::name_of(text::language()) == command.name) return;
  if (std::optional<std::string> refused = app_.switch_language()) {
    throw ScriptError("line " + std::to_string(command.line) + ": " + *refused);
  }
}

int Session::ticks() const {
  int sum = 0;
  for (const auto& timer : ui_.timers()) sum += timer->ticks();
  return sum;
}

// Runs the action with the answers for the confirmations it opens; answers no dialog asked
// for are passed over.
std::size_t Session::answered(int line, const std::vector<toolkit::Answer>& answers,
                              const std::function<void()>& action) {
  // The answers must be queued beforehand, since a confirmation opens and is answered inside the
  // action.
  for (toolkit::Answer a : answers) ui_.answer(a);
  try {
    action();
  } catch (const std::logic_error& e) {
    // Adds the script's line to a logic_error; a ScriptError is a runtime_error and passes through
    // unchanged.
    throw ScriptError("line " + std::to_string(line) + ": " + e.what());
  }
  // Counted before clearing: two answers and one confirmation give 1, and the spare one cannot
  // reach a later command's confirmation.
  const std::size_t unused = ui_.unused_answers();
  ui_.clear_answers();
  return unused;
}

void Session::tick() {
  // Timers take turns, one tick each per round; a ticks_per_wait of 0 runs none.
  for (int i = 0; i < options_.ticks_per_wait; ++i) {
    for (const auto& timer : ui_.timers()) timer->tick();
  }
}

headless::Button* Session::find_button(const Command& command) {
  for (const auto& window : ui_.windows()) {
    if (window->has(command.name)) {
      // A control of that name that is no button does not end the search; the next window is
      // tried.
      if (auto* b = dynamic_cast<headless::Button*>(&window->control(command.name))) return b;
    }
  }
  throw ScriptError("line " + std::to_string(command.line) + ": no button named " + command.name);
}

headless::Button* Session::key_button(const std::string& key) {
  return headless::key_button(ui_, key);
}

std::vector<headless::Button*> Session::buttons() {
  std::vector<headless::Button*> found;
  for (const auto& window : ui_.windows()) {
    for (const std::string& name : window->names()) {
      if (auto* b = dynamic_cast<headless::Button*>(&window->control(name))) found.push_back(b);
    }
  }
  return found;
}

bool Session::reachable(const headless::Button& button) {
  return headless::reachable(ui_, button);
}

}  // namespace replay
