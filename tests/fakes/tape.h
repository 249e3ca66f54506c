#pragma once
// The record of what the game did through the toolkit, in order, one event per entry.
// Texts are written in UTF-8 so that expected tapes read naturally in tests.

#include <functional>
#include <string>
#include <vector>

namespace fakes {

class Tape {
 public:
  void add(std::string event);
  const std::vector<std::string>& events() const { return events_; }
  void clear() { events_.clear(); }
  // The events that start with the prefix, in order.
  std::vector<std::string> matching(const std::string& prefix) const;
  // Called with every event as it is added.
  std::function<void(const std::string& event)> listener;

 private:
  std::vector<std::string> events_;
};

}  // namespace fakes
