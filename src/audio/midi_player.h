#pragma once
// The media player on the mixing engine: one MIDI file open at a time, played by the engine's
// synthesizer, each play ending with exactly one notification on the UI thread.

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "audio/mixer.h"
#include "audio/post_to_ui.h"
#include "toolkit/media_player.h"

namespace audio {

class MidiPlayer final : public toolkit::MediaPlayer {
 public:
  // Starts loading the synthesizer and its SoundFont in the background at once; the first
  // open waits for it only if it is not ready yet.
  MidiPlayer(Mixer& mixer, PostToUi post_to_ui);
  ~MidiPlayer() override;
  // Reads the whole file as the game reads its files: a folder, a device or a pipe does not
  // open, nor does a file larger than base::kMaxReadBytes.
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

  bool synth_ready();
  void end_pending_play(toolkit::NotifyOutcome outcome);
  void post_outcome(toolkit::NotifyOutcome outcome);
  void post_tune_end(std::uint64_t play, toolkit::NotifyOutcome outcome);

  Mixer& mixer_;
  PostToUi post_to_ui_;
  std::future<std::unique_ptr<Synth>> loading_synth_;
  bool has_synth_ = false;
  std::shared_ptr<Listener> listener_ = std::make_shared<Listener>();
  std::string midi_;  // the bytes of the open file; empty when none is open
  std::uint64_t last_play_ = 0;
};

}  // namespace audio
