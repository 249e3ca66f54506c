/*
 * Filters the recorded events by how they begin; an empty prefix matches them all.
 */
#include "fakes/tape.h"

namespace fakes {

std::vector<std::string> Tape::matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& e : events_) {
    // rfind limited to position 0 can match only at the start of the event.
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  }
  return out;
}

}  // namespace fakes
