#pragma once
// One play of a MIDI file on the synthesizer, from its first tick to its last.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "audio/synth.h"
#include "toolkit/media_player.h"

namespace audio {

// The largest MIDI file played. Every tune of the game takes a few kilobytes; the synthesizer's
// player holds each event of a file in memory at several times the size it takes there.
constexpr std::size_t kMaxTuneBytes = std::size_t{1} << 20;

// True when the bytes may be played as a tune: they start with the header chunk of a standard
// MIDI file and take at most kMaxTuneBytes.
bool is_playable_midi(const std::string& bytes);

// False for a MIDI file with a chunk of another kind where the synthesizer's player looks for a
// track: the player fails on such a file, or reads it for ever. A tune of such a file is not
// given to the player and ends as a failure at once.
bool player_finds_tracks(const std::string& bytes);

class Tune {
 public:
  // Starts playing the bytes of a standard MIDI file from its start; the player advances
  // with every frame the synthesizer renders. The play is told apart from others by its number.
  Tune(Synth& synth, const std::string& midi, std::uint64_t play);
  ~Tune();
  Tune(const Tune&) = delete;
  Tune& operator=(const Tune&) = delete;

  std::uint64_t play() const { return play_; }
  // The outcome once the player has passed the last tick of the file (successful) or has
  // given up on a file it could not read (failure); given once, then nothing.
  std::optional<toolkit::NotifyOutcome> take_end();
  // True once the play has ended.
  bool over() const { return ended_; }

 private:
  bool passed_last_tick() const;

  fluid_player_t* player_;
  std::uint64_t play_;
  bool ended_ = false;
};

}  // namespace audio
