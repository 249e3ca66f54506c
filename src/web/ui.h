#pragma once
// The window toolkit on the page. The game runs inside one call that never returns: between its
// handlers it waits for the page's next input (a click, a key, an answer, the end of a tune) or
// the next tick of a timer, suspended meanwhile so that the browser runs on; a pause suspends it
// the same way (web/clock.h). What the player does during a pause waits in the page, in order,
// and is handed over once the handler has returned: a click only if its button still stands
// under the pointer where it was made and a player could press it, a key by the buttons a
// player could press then.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless/tape.h"
#include "headless/ui.h"
#include "toolkit/ui.h"

namespace web {

class Window;

class Ui final : public toolkit::Ui {
 public:
  // `title` (Shift-JIS) is the caption of the message boxes; pictures stored with the program
  // lie in `data`'s ui/, and those of the English edition in its en/ui/.
  Ui(const std::string& title, std::filesystem::path data);
  ~Ui() override;

  toolkit::Window& make_window(const toolkit::WindowSpec& spec) override;
  toolkit::Timer& make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) override;
  toolkit::Timer& make_pacing_timer(int interval_ms, bool enabled,
                                    std::function<void()> on_tick) override;
  void set_on_wake(std::function<void()> wake) override;
  toolkit::Answer confirm(const std::string& sjis_question) override;
  void message_box(const std::string& sjis_text) override;
  void error_box(const std::string& sjis_text) override;

  void set_title(const std::string& sjis_title);
  // What happened, as the replay tool sees it: every typed event of the controls' models.
  void set_observer(std::function<void(const headless::Event&)> observer);
  // The page's inputs that are no press of the game's buttons: the language's key, the page
  // hidden (the game should save), a tune's end, and any other the page sends; each handler gets
  // the words after the input's first.
  void on_input(const std::string& word, std::function<void(const std::string& rest)> handler);

  // Serves the page's input and the timers, one at a time, for good.
  [[noreturn]] void run();

  // For the controls.
  template <class T>
  T& keep(int window, std::unique_ptr<T> control) {
    T& kept = *control;
    refreshers_[window].push_back([&kept] { kept.show_texts(); });
    controls_.push_back(std::move(control));
    return kept;
  }
  void press_with(int element, headless::Button& button) { buttons_[element] = &button; }
  // The file of a picture stored with the program, in the language of the moment: the English
  // edition's drawing where there is one; empty for no name.
  std::filesystem::path stored_picture(const std::string& name) const;
  headless::Tape& tape() { return tape_; }
  // Shows the texts of the window's controls anew, after its models were retranslated.
  void show_texts(int window);

 private:
  class Timer;
  // The next input of the page, ticking the timers that come due meanwhile. While a box is open
  // only what the box and the page (no window) take comes.
  std::string next_input(bool box_open);
  void tick_due_timers();
  int ms_to_next_tick() const;
  // Handles an input of the page that is no press of a window (a tune's end, the language).
  bool handle_page_input(const std::string& word, const std::string& rest);
  // Presses the button of the first of the keys (separated by spaces) that presses one.
  void press_first_key(const std::string& keys);
  // Waits for the box's answer: yes, no or ok.
  std::string box_answer();

  headless::Tape tape_;
  headless::Ui model_;
  std::string title_;
  std::filesystem::path data_;
  std::function<void()> wake_ = [] {};
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<toolkit::Control>> controls_;
  std::map<int, std::vector<std::function<void()>>> refreshers_;
  std::map<int, headless::Button*> buttons_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::map<std::string, std::function<void(const std::string&)>> page_inputs_;
};

}  // namespace web
