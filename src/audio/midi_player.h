#pragma once
// The media player on the mixing engine: one MIDI file open at a time, played by the engine's
// synthesizer, each play ending with exactly one notification on the UI thread. The synthesizer
// and its SoundFont, the largest part of the program's memory, are loaded by the first file
// opened (a few tens of milliseconds), so that a game that has played no music holds none.

#include <cstdint>
#include <memory>
#include <string>

#include "audio/mixer.h"
#include "audio/post_to_ui.h"
#include "toolkit/media_player.h"

namespace audio {

class MidiPlayer final : public toolkit::MediaPlayer {
 public:
  MidiPlayer(Mixer& mixer, PostToUi post_to_ui);
  ~MidiPlayer() override;
  // Reads the whole file as the game reads its files: a folder, a device or a pipe does not
  // open, nor does a file that is no MIDI file or is larger than kMaxTuneBytes.
  bool open(const std::filesystem::path& file) override;
  bool play() override;
  bool stop() override;
  void close() override;
  void set_on_notify(std::function<void(toolkit::NotifyOutcome)> handler) override;

 private:
  // What the posted notifications reach; it goes away with the player, so that a notification
  // still queued on the UI thread then finds nobody.
  struct Listener {
    std::function<void(toolkit::NotifyOutcome)> handler;
    std::uint64_t pending_play = 0;  // the play whose notification is still owed, or 0
  };

  // Loads the synthesizer unless it was tried before; whether there is one.
  bool synth_ready();
  void end_pending_play(toolkit::NotifyOutcome outcome);
  void post_outcome(toolkit::NotifyOutcome outcome);
  void post_tune_end(std::uint64_t play, toolkit::NotifyOutcome outcome);

  Mixer& mixer_;
  PostToUi post_to_ui_;
  bool synth_tried_ = false;
  bool has_synth_ = false;
  std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
  std::string midi_;  // the bytes of the open file; empty when none is open
  std::uint64_t last_play_ = 0;
};

}  // namespace audio
