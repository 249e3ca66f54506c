#include "replay/replay.h"

#include <stdexcept>

#include "fakes/fake_clock.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_ui.h"
#include "fakes/tape.h"
#include "replay/splitmix_random.h"
#include "replay/transcript.h"
#include "window/application.h"

namespace replay {
namespace {

// The game with everything it talks to, held in memory.
class Session {
 public:
  Session(const std::filesystem::path& folder, std::uint64_t seed,
          const std::function<void(const std::string&)>& out)
      : ui_(tape_),
        clock_(tape_),
        random_(seed),
        wave_mix_(tape_),
        media_player_(tape_),
        platform_{ui_, clock_, random_, wave_mix_, media_player_, folder},
        transcript_(out),
        app_(platform_) {
    tape_.listener = [this](const std::string& event) { transcript_.on_event(event); };
    ui_.options.on_set_text = [this](const fakes::FakeLabel& label, const std::string& sjis) {
      transcript_.on_set_text(label, sjis);
    };
    // The 10 ms timer keeps ticking while a confirmation waits for its answer.
    ui_.while_asking = [this] { tick(); };
  }

  void start() {
    app_.start();
    // Every chapter opened writes its number first.
    app_.form1().set_story_opener([this](int n) {
      transcript_.note("story " + std::to_string(n));
      return app_.form2().open_story(n);
    });
    tick();
    transcript_.flush();
  }

  void click(const Command& command, const std::vector<toolkit::Answer>& answers) {
    fakes::FakeButton* button = find_button(command);
    if (!reachable(*button)) {
      transcript_.note("ignored " + command.name);
      return;
    }
    for (toolkit::Answer a : answers) ui_.answer(a);
    try {
      button->click();
    } catch (const std::logic_error& e) {
      throw ScriptError("line " + std::to_string(command.line) + ": " + e.what());
    }
    ui_.clear_answers();  // answers no dialog asked for are passed over
    tick();
    transcript_.flush();
  }

  void close() {
    fakes::FakeWindow& main = *ui_.windows().front();
    if (!main.closed()) main.close();
    transcript_.flush();
  }

 private:
  void tick() {
    for (const auto& timer : ui_.timers()) timer->tick();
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

  fakes::Tape tape_;
  fakes::FakeUi ui_;
  fakes::FakeClock clock_;
  SplitMixRandom random_;
  fakes::FakeWaveMix wave_mix_;
  fakes::FakeMediaPlayer media_player_;
  toolkit::Platform platform_;
  Transcript transcript_;
  window::Application app_;
};

}  // namespace

void run(const std::filesystem::path& folder, std::uint64_t seed,
         const std::vector<Command>& commands,
         const std::function<void(const std::string& line)>& out) {
  Session session(folder, seed, out);
  session.start();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& command = commands[i];
    switch (command.kind) {
      case Command::Kind::click: {
        std::vector<toolkit::Answer> answers;
        while (i + 1 < commands.size() && commands[i + 1].kind == Command::Kind::answer) {
          answers.push_back(commands[++i].answer);
        }
        session.click(command, answers);
        break;
      }
      case Command::Kind::answer:  // no dialog is open: passed over
        break;
      case Command::Kind::close:
        session.close();
        break;
    }
  }
  session.close();
}

}  // namespace replay
