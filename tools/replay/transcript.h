#pragma once
// Turns what happened through the in-memory toolkit into what a player would have seen and
// heard, one line per event: typed messages, messages set at once, sounds, music, questions,
// buttons and boxes shown or hidden, pictures, boxes with their texts, and the story's faces,
// backgrounds, typed texts, staff roll and end.

#include <functional>
#include <string>

#include "headless/events.h"

namespace replay {

class Transcript {
 public:
  explicit Transcript(std::function<void(const std::string& line)> out) : out_(std::move(out)) {}

  // Every typed event of the tape, in order.
  void on_event(const headless::Event& event);
  // A line of the tool's own (a click that reached nothing).
  void note(const std::string& line);

 private:
  void emit(const std::string& line);
  void on(const headless::TextSet& e);
  void on(const headless::TypingEnded& e);
  void on(const headless::VisibilityChanged& e);
  void on(const headless::Asked& e);
  void on(const headless::MessageBoxShown& e);
  void on(const headless::ErrorBoxShown& e);
  void on(const headless::EffectPlayed& e);
  void on(const headless::MusicOpened& e);
  void on(const headless::MusicStopped& e);
  void on(const headless::PictureLoaded& e);
  void on(const headless::TimerSwitched& e);

  std::function<void(const std::string&)> out_;
};

// The text with each carriage return written as the two characters \r.
std::string escaped(const std::string& utf8);

}  // namespace replay
