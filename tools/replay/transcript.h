#pragma once
// Turns what happened through the in-memory toolkit into what a player would have seen and
// heard, one line per event: typed messages, messages set at once, sounds, music, questions,
// buttons and boxes shown or hidden, pictures, boxes with their texts, and the story's faces,
// backgrounds, typed texts, staff roll and end.

#include <functional>
#include <string>

#include "fakes/events.h"

namespace replay {

class Transcript {
 public:
  explicit Transcript(std::function<void(const std::string& line)> out) : out_(std::move(out)) {}

  // Every typed event of the tape, in order.
  void on_event(const fakes::Event& event);
  // A line of the tool's own (a click that reached nothing).
  void note(const std::string& line);

 private:
  void emit(const std::string& line);
  void on(const fakes::TextSet& e);
  void on(const fakes::TypingEnded& e);
  void on(const fakes::VisibilityChanged& e);
  void on(const fakes::Asked& e);
  void on(const fakes::MessageBoxShown& e);
  void on(const fakes::ErrorBoxShown& e);
  void on(const fakes::EffectPlayed& e);
  void on(const fakes::MusicOpened& e);
  void on(const fakes::MusicStopped& e);
  void on(const fakes::PictureLoaded& e);
  void on(const fakes::TimerSwitched& e);

  std::function<void(const std::string&)> out_;
};

// The text with each carriage return written as the two characters \r.
std::string escaped(const std::string& utf8);

}  // namespace replay
