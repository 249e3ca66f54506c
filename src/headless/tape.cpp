/*
 * Stores text entries for later and hands typed events straight to the observer, if one is set;
 * neither path triggers the other.
 */
#include "headless/tape.h"

namespace headless {

void Tape::add(std::string event) {
  events_.push_back(std::move(event));
}

void Tape::happened(const Event& event) const {
  if (observer) observer(event);
}

std::vector<std::string> Tape::matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& e : events_) {
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  }
  return out;
}

}  // namespace headless
