#pragma once
// What recording costs a long session: the game on the in-memory toolkit, pressing a random
// button a player could press each time, every press and answer written to a run file.

#include <filesystem>

namespace bench {

struct RecordingCost {
  long clicks = 0;
  long sessions = 0;
  double session_ms = 0;    // the whole session, recording included
  double recording_ms = 0;  // the recorder's share: its lines, its start and its end
};

// Plays `clicks` presses on the game folder `base` (dat/ with a save and data files), starting
// a new session when no button can be pressed.
RecordingCost measure_recording_cost(const std::filesystem::path& base, long clicks);

}  // namespace bench
