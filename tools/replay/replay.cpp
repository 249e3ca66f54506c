#include "replay/replay.h"

#include <stdexcept>

#include "fakes/fake_platform.h"
#include "game/application.h"
#include "replay/splitmix_random.h"
#include "replay/transcript.h"

namespace replay {
namespace {

// The game with everything it talks to, held in memory.
class Session {
 public:
  Session(const std::filesystem::path& folder, std::uint64_t seed,
          const std::function<void(const std::string&)>& out, const RunOptions& options)
      : options_(options),
        fake_(folder),
        ui_(fake_.ui),
        random_(seed),
        platform_(fake_.platform(random_)),
        transcript_(out),
        app_(platform_) {
    fake_.tape.observer = [this](const fakes::Event& event) { transcript_.on_event(event); };
    // The 10 ms timer keeps ticking while a confirmation waits for its answer.
    ui_.while_asking = [this] { tick(); };
  }

  void start() {
    if (!app_.start()) throw ScriptError("another copy of the game holds the folder");
    app_.form1().sleep_when_idle = options_.sleep_when_idle;
    // Every chapter opened writes its number first.
    app_.form1().set_story_opener([this](int n) {
      transcript_.note("story " + std::to_string(n));
      return app_.form2().open_story(n);
    });
    tick();
  }

  void click(const Command& command, const std::vector<toolkit::Answer>& answers) {
    fakes::FakeButton* button = find_button(command);
    if (!reachable(*button)) {
      transcript_.note("ignored " + command.name);
      return;
    }
    answered(command.line, answers, [button] { button->click(); });
    tick();
  }

  void close(int line, const std::vector<toolkit::Answer>& answers) {
    fakes::FakeWindow& main = *ui_.windows().front();
    if (!main.closed()) answered(line, answers, [&main] { main.close(); });
  }

  std::size_t held_waves() const { return fake_.wave_mix.held(); }
  const std::vector<std::string>& tape() const { return fake_.tape.events(); }
  int ticks() const {
    int sum = 0;
    for (const auto& timer : ui_.timers()) sum += timer->ticks();
    return sum;
  }

 private:
  // Runs the action with the answers for the confirmations it opens; answers no dialog asked
  // for are passed over.
  void answered(int line, const std::vector<toolkit::Answer>& answers,
                const std::function<void()>& action) {
    for (toolkit::Answer a : answers) ui_.answer(a);
    try {
      action();
    } catch (const std::logic_error& e) {
      throw ScriptError("line " + std::to_string(line) + ": " + e.what());
    }
    ui_.clear_answers();
  }

  void tick() {
    for (int i = 0; i < options_.ticks_per_wait; ++i) {
      for (const auto& timer : ui_.timers()) timer->tick();
    }
  }

  fakes::FakeButton* find_button(const Command& command) {
    for (const auto& window : ui_.windows()) {
      if (window->has(command.name)) {
        if (auto* b = dynamic_cast<fakes::FakeButton*>(&window->control(command.name))) return b;
      }
    }
    throw ScriptError("line " + std::to_string(command.line) + ": no button named " + command.name);
  }

  fakes::FakeWindow& window_of(const fakes::FakeControlState& control) {
    return ui_.window(control.window_name());
  }

  // The control's rectangle in its window's client area.
  static toolkit::Rect rect_in_window(const fakes::FakeControlState& control) {
    toolkit::Geometry g = control.placement();
    toolkit::Rect r{g.left, g.top, g.left + g.width, g.top + g.height};
    for (const auto* p = control.parent(); p != nullptr && p->parent() != nullptr;
         p = p->parent()) {
      r.left += p->placement().left;
      r.right += p->placement().left;
      r.top += p->placement().top;
      r.bottom += p->placement().top;
    }
    return r;
  }

  static bool overlap(const toolkit::Rect& a, const toolkit::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }

  static bool inside_of(const fakes::FakeControlState& control,
                        const fakes::FakeControlState& box) {
    for (const auto* p = control.parent(); p != nullptr; p = p->parent()) {
      if (p == &box) return true;
    }
    return false;
  }

  // A player can press the button: it and its window are shown, it lies in the window's
  // visible area, and no box made after it (so drawn over it) covers it.
  bool reachable(const fakes::FakeButton& button) {
    if (!button.showing()) return false;
    fakes::FakeWindow& window = window_of(button);
    toolkit::Rect rect = rect_in_window(button);
    toolkit::Rect client{0, 0, window.spec().client_width, window.spec().client_height};
    if (!overlap(rect, client)) return false;
    bool after = false;
    for (const std::string& name : window.names()) {
      if (name == button.name()) {
        after = true;
        continue;
      }
      if (!after) continue;
      fakes::FakeControlState& other = window.control(name);
      auto* box = dynamic_cast<fakes::FakeGroupBox*>(&other);
      if (box != nullptr && box->showing() && !inside_of(button, *box) &&
          overlap(rect, rect_in_window(*box))) {
        return false;
      }
    }
    return true;
  }

  RunOptions options_;
  fakes::FakePlatform fake_;
  fakes::FakeUi& ui_;
  SplitMixRandom random_;
  toolkit::Platform platform_;
  Transcript transcript_;
  game::Application app_;
};

}  // namespace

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
  return RunSummary{held_waves, session.tape(), session.ticks()};
}

}  // namespace replay
