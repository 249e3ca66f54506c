#pragma once
// The record of what the game did through the toolkit, in order, one event per entry.
// Texts are written in UTF-8 so that expected tapes read naturally in tests. What a player
// would have seen and heard also goes, as typed events, to whoever observes the tape.

#include <functional>
#include <string>
#include <vector>

#include "headless/events.h"

namespace headless {

class Tape {
 public:
  void add(std::string event);
  const std::vector<std::string>& events() const { return events_; }
  void clear() { events_.clear(); }
  // The events that start with the prefix, in order.
  std::vector<std::string> matching(const std::string& prefix) const;
  // Passes a typed event to the observer.
  void happened(const Event& event) const;
  // Called with every typed event as it happens.
  std::function<void(const Event& event)> observer;

 private:
  std::vector<std::string> events_;
};

}  // namespace headless
