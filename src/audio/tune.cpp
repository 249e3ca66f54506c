#include "audio/tune.h"

namespace audio {

bool is_playable_midi(const std::string& bytes) {
  return bytes.size() <= kMaxTuneBytes && bytes.rfind("MThd", 0) == 0;
}

Tune::Tune(Synth& synth, const std::string& midi, std::uint64_t play)
    : player_(new_fluid_player(synth.get())), play_(play) {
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
