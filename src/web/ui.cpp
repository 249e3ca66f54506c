#include "web/ui.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/sjis.h"
#include "base/translation.h"
#include "headless/reach.h"
#include "web/controls.h"
#include "web/page_calls.h"

namespace web {

// A timer of the toolkit: its model keeps whether it is on and runs its ticks; the Ui ticks it
// when it comes due while the game waits for input.
class Ui::Timer final : public toolkit::Timer {
 public:
  Timer(headless::Timer& model, bool pacing) : model_(model), pacing_(pacing) {
    if (model.enabled()) restart();
  }
  void set_enabled(bool on) override {
    if (on && !model_.enabled()) restart();
    model_.set_enabled(on);
  }
  bool enabled() const override { return model_.enabled(); }
  double due() const { return due_; }
  // Ticks when due; the next tick comes one interval after this one was due, or one interval
  // after now when the page fell further behind (a hidden page's throttled timers): late ticks
  // are not made up for.
  void tick_if_due(double now) {
    if (!model_.enabled() || now < due_) return;
    due_ += interval();
    if (due_ <= now) due_ = now + interval();
    model_.tick();
  }

 private:
  void restart() { due_ = emscripten_get_now() + interval(); }
  // A timer that paces what the player watches goes as much faster as the pauses when hurried.
  double interval() const {
    return static_cast<double>(model_.interval_ms()) / (pacing_ ? web_speed() : 1);
  }
  headless::Timer& model_;
  bool pacing_;
  double due_ = 0;
};

namespace {

std::pair<std::string, std::string> first_word(const std::string& line) {
  std::size_t space = line.find(' ');
  if (space == std::string::npos) return {line, ""};
  return {line.substr(0, space), line.substr(space + 1)};
}

std::string utf8(const std::string& sjis) {
  return sjis::to_utf8(sjis);
}

}  // namespace

Ui::Ui(const std::string& title, std::filesystem::path data)
    : model_(tape_), title_(title), data_(std::move(data)) {
  model_.options.files_must_exist = true;
}

std::filesystem::path Ui::stored_picture(const std::string& name) const {
  if (name.empty()) return {};
  const std::string file = name + ".bmp";
  std::error_code error;
  if (text::language() == text::Language::kEnglish &&
      std::filesystem::is_regular_file(data_ / "en" / "ui" / file, error)) {
    return data_ / "en" / "ui" / file;
  }
  return data_ / "ui" / file;
}

Ui::~Ui() = default;

toolkit::Window& Ui::make_window(const toolkit::WindowSpec& spec) {
  auto& model = dynamic_cast<headless::Window&>(model_.make_window(spec));
  int element = web_make_window(spec.name.c_str(), utf8(spec.caption).c_str(), spec.client_width,
                                spec.client_height, color_argument(spec.background),
                                spec.font.height, static_cast<int>(spec.font.style));
  windows_.push_back(std::make_unique<Window>(*this, model, element));
  return *windows_.back();
}

toolkit::Timer& Ui::make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) {
  auto& model =
      dynamic_cast<headless::Timer&>(model_.make_timer(interval_ms, enabled, std::move(on_tick)));
  timers_.push_back(std::make_unique<Timer>(model, false));
  return *timers_.back();
}

toolkit::Timer& Ui::make_pacing_timer(int interval_ms, bool enabled,
                                      std::function<void()> on_tick) {
  auto& model =
      dynamic_cast<headless::Timer&>(model_.make_timer(interval_ms, enabled, std::move(on_tick)));
  timers_.push_back(std::make_unique<Timer>(model, true));
  return *timers_.back();
}

void Ui::set_on_wake(std::function<void()> wake) {
  wake_ = wake ? wake : [] {};
  model_.set_on_wake(std::move(wake));
}

void Ui::set_title(const std::string& sjis_title) {
  title_ = sjis_title;
  web_set_title(utf8(sjis_title).c_str());
}

void Ui::set_observer(std::function<void(const headless::Event&)> observer) {
  tape_.observer = std::move(observer);
}

void Ui::on_input(const std::string& word, std::function<void(const std::string&)> handler) {
  page_inputs_[word] = std::move(handler);
}

void Ui::show_texts(int window) {
  for (const auto& refresh : refreshers_[window]) refresh();
}

// The events a box shows go to the models' tape as the in-memory toolkit's boxes write them.
toolkit::Answer Ui::confirm(const std::string& sjis_question) {
  wake_();
  tape_.add("confirm " + utf8(sjis_question));
  tape_.happened(headless::Asked{sjis_question});
  web_show_question(utf8(text::tr("確認")).c_str(), utf8(sjis_question).c_str(),
                    utf8(text::tr("はい")).c_str(), utf8(text::tr("いいえ")).c_str());
  const std::string answer = box_answer();
  web_hide_box();
  wake_();
  return answer == "yes" ? toolkit::Answer::yes : toolkit::Answer::no;
}

void Ui::message_box(const std::string& sjis_text) {
  wake_();
  tape_.add("message " + utf8(sjis_text));
  tape_.happened(headless::MessageBoxShown{sjis_text});
  web_show_message(utf8(title_).c_str(), utf8(sjis_text).c_str(), 0);
  box_answer();
  web_hide_box();
  wake_();
}

void Ui::error_box(const std::string& sjis_text) {
  wake_();
  tape_.add("error " + utf8(sjis_text));
  tape_.happened(headless::ErrorBoxShown{sjis_text});
  web_show_message(utf8(title_).c_str(), utf8(sjis_text).c_str(), 1);
  box_answer();
  web_hide_box();
  wake_();
}

std::string Ui::box_answer() {
  for (;;) {
    auto [word, rest] = first_word(next_input(true));
    if (word == "answer") return rest;
    handle_page_input(word, rest);
  }
}

int Ui::ms_to_next_tick() const {
  double next = -1;
  for (const auto& timer : timers_) {
    if (timer->enabled() && (next < 0 || timer->due() < next)) next = timer->due();
  }
  if (next < 0) return -1;
  return std::max(0, static_cast<int>(std::ceil(next - emscripten_get_now())));
}

void Ui::tick_due_timers() {
  const double now = emscripten_get_now();
  for (const auto& timer : timers_) timer->tick_if_due(now);
}

std::string Ui::next_input(bool box_open) {
  for (;;) {
    tick_due_timers();
    char* raw = web_next_input(box_open, ms_to_next_tick());
    std::string line(raw);
    std::free(raw);
    if (!line.empty()) return line;
  }
}

bool Ui::handle_page_input(const std::string& word, const std::string& rest) {
  auto found = page_inputs_.find(word);
  if (found == page_inputs_.end()) return false;
  found->second(rest);
  return true;
}

void Ui::press_first_key(const std::string& keys) {
  std::size_t start = 0;
  while (start < keys.size()) {
    std::size_t end = keys.find(' ', start);
    if (end == std::string::npos) end = keys.size();
    if (headless::Button* button = headless::key_button(model_, keys.substr(start, end - start))) {
      button->click();
      return;
    }
    start = end + 1;
  }
}

void Ui::run() {
  for (;;) {
    auto [word, rest] = first_word(next_input(false));
    if (word == "click") {
      auto found = buttons_.find(std::atoi(rest.c_str()));
      if (found != buttons_.end() && headless::reachable(model_, *found->second)) {
        found->second->click();
      }
    } else if (word == "key") {
      if (headless::Button* button = headless::key_button(model_, rest)) button->click();
    } else if (word == "pad") {
      // A pad button stands for its keys: the first that presses a button counts.
      press_first_key(rest);
    } else {
      handle_page_input(word, rest);
    }
    // Nothing reads the models' record of changes: what was worth telling went to the observer.
    tape_.clear();
  }
}

}  // namespace web
