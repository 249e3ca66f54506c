#pragma once
// Turns what the in-memory toolkit records into what a player would have seen and heard,
// one line per event: typed messages, messages set at once, sounds, music, questions,
// buttons and boxes shown or hidden, pictures, boxes with their texts, and the story's faces,
// backgrounds, typed texts, staff roll and end.

#include <functional>
#include <string>

#include "fakes/fake_ui.h"

namespace replay {

class Transcript {
 public:
  explicit Transcript(std::function<void(const std::string& line)> out) : out_(std::move(out)) {}

  // Every event of the tape, in order.
  void on_event(const std::string& event);
  // Every setting of a label's text, in order with the tape's events.
  void on_set_text(const fakes::FakeLabel& label, const std::string& sjis);
  // A line of the tool's own (a click that reached nothing).
  void note(const std::string& line);
  // Ends what is still undecided; call after every command.
  void flush();

 private:
  // A text set on the message line is typing when the window is repainted and held 15 ms
  // right after it; otherwise it was set at once.
  enum class Stage { none, set, repainted };

  void emit(const std::string& line);
  void on_message_line_event(const std::string& event);
  // The story's text is typing when it is set, the story window repainted and held 15 ms
  // right after it; the typing ends at the first other event.
  void on_story_text_event(const std::string& event);
  void end_story_typing();

  std::function<void(const std::string&)> out_;
  const fakes::FakeLabel* message_line_ = nullptr;
  Stage stage_ = Stage::none;
  std::string pending_;
  bool typing_ = false;
  Stage story_stage_ = Stage::none;
  std::string story_text_;
  bool story_typing_ = false;
};

// The text with each carriage return written as the two characters \r.
std::string escaped(const std::string& utf8);

}  // namespace replay
