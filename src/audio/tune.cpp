#include "audio/tune.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace audio {

namespace {

// Reads a MIDI file's tracks as FluidSynth's player reads them, only as far as needed to find
// where it looks for each track: the header is always 14 bytes, and a track's events end at its
// end-of-track event or once they reach the length it gives. The next track is looked for at
// the end of that length, or after the last event where the events ran past it.
class TrackWalk {
 public:
  explicit TrackWalk(const std::string& bytes) : bytes_(bytes) {}

  // False when the player would look for a track where another chunk stands. The player
  // never loads such a file: it reads the chunk's length and skips it, then takes the next four
  // bytes for a length again without reading a new name, and a length with its top bit set
  // steps back, for ever when it steps back onto itself. True for any other file: the player
  // plays it or fails on it.
  bool tracks_where_expected() {
    if (bytes_.size() < 14) return true;
    std::uint32_t tracks = byte(11) + (std::uint32_t{byte(10)} << 16);
    at_ = 14;
    for (std::uint32_t track = 0; track < tracks; ++track) {
      if (at_ + 4 > bytes_.size()) return true;
      if (bytes_.compare(at_, 4, "MTrk") != 0) return false;
      if (!read_track()) return true;
    }
    return true;
  }

 private:
  std::uint32_t byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  // False where the player fails: the file ends inside the track, an event is none, or the
  // length the track gives ends past the file's end.
  bool read_track() {
    if (at_ + 8 > bytes_.size()) return false;
    auto length = static_cast<std::int32_t>(byte(at_ + 4) << 24 | byte(at_ + 5) << 16 |
                                            byte(at_ + 6) << 8 | byte(at_ + 7));
    at_ += 8;
    const std::size_t start = at_;
    int running_status = 0;
    for (bool end = false; !end && static_cast<std::int64_t>(at_ - start) < length;) {
      if (!read_event(running_status, end)) return false;
    }
    // What is left of the length after the end-of-track event is skipped.
    if (static_cast<std::int64_t>(at_ - start) < length) {
      if (static_cast<std::uint64_t>(length) > bytes_.size() - start) return false;
      at_ = start + static_cast<std::size_t>(length);
    }
    return true;
  }

  bool read_event(int& running_status, bool& end) {
    std::uint32_t ignored = 0;
    if (!read_number(ignored) || at_ >= bytes_.size()) return false;
    int status = static_cast<int>(byte(at_));
    if ((status & 0x80) != 0) {
      ++at_;
    } else if ((running_status & 0x80) == 0) {
      return false;
    } else {
      status = running_status;
    }
    running_status = status;
    if (status == 0xF0) return skip_data();
    if (status == 0xFF) {
      if (at_ >= bytes_.size()) return false;
      end = byte(at_++) == 0x2F;
      return skip_data();
    }
    int kind = status & 0xF0;
    if (kind == 0xF0) return false;
    std::size_t data = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (at_ + data > bytes_.size()) return false;
    at_ += data;
    return true;
  }

  // A variable-length number of at most four bytes.
  bool read_number(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (at_ >= bytes_.size()) return false;
      std::uint32_t c = byte(at_++);
      value = value << 7 | (c & 0x7F);
      if ((c & 0x80) == 0) return true;
    }
    return false;
  }

  // A length, then as many bytes.
  bool skip_data() {
    std::uint32_t length = 0;
    if (!read_number(length) || length > bytes_.size() - at_) return false;
    at_ += length;
    return true;
  }

  const std::string& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

bool is_playable_midi(const std::string& bytes) {
  return bytes.size() <= kMaxTuneBytes && bytes.rfind("MThd", 0) == 0;
}

bool player_finds_tracks(const std::string& bytes) {
  return TrackWalk(bytes).tracks_where_expected();
}

Tune::Tune(Synth& synth, const std::string& midi, std::uint64_t play)
    : player_(player_finds_tracks(midi) ? new_fluid_player(synth.get()) : nullptr), play_(play) {
  if (player_ == nullptr) return;
  fluid_player_add_mem(player_, midi.data(), midi.size());
  fluid_player_play(player_);
}

Tune::~Tune() {
  if (player_ != nullptr) delete_fluid_player(player_);
}

// FluidSynth's player goes on until every voice has died out, seconds after the last tick;
// the tune ends when the player has passed that tick. A player that stops before (it could
// not read the file) has failed.
std::optional<toolkit::NotifyOutcome> Tune::take_end() {
  if (ended_) return std::nullopt;
  if (player_ != nullptr && passed_last_tick()) {
    ended_ = true;
    return toolkit::NotifyOutcome::successful;
  }
  if (player_ != nullptr && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) {
    return std::nullopt;
  }
  ended_ = true;
  return toolkit::NotifyOutcome::failure;
}

bool Tune::passed_last_tick() const {
  int last_tick = fluid_player_get_total_ticks(player_);
  return last_tick > 0 && fluid_player_get_current_tick(player_) >= last_tick;
}

}  // namespace audio
