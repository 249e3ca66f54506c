#pragma once
// The sound output while it opens. Opening it (the sound server, the device, the synthesizer)
// takes a while and is not needed for the first frame, so the game gets its wave mixer and
// media player at once and the output opens on a thread of its own, started by open_soon()
// once the window is on the screen. Settings given before it is open (the channels, the
// notification) are handed over as it opens; every other call waits for it, and starts the
// opening itself if nobody has. Used from the UI thread only.

#include <functional>
#include <future>
#include <memory>

#include "audio/audio_system.h"
#include "audio/post_to_ui.h"
#include "toolkit/media_player.h"
#include "toolkit/wave_mix.h"

namespace audio {

class OpeningSound {
 public:
  explicit OpeningSound(PostToUi post_to_ui);
  // Waits for an opening under way.
  ~OpeningSound();
  OpeningSound(const OpeningSound&) = delete;
  OpeningSound& operator=(const OpeningSound&) = delete;

  // Starts opening the output on a thread of its own, unless it is opening or open.
  void open_soon();
  // The output, open: waits for the opening, first starting it if need be.
  AudioSystem& system();

  toolkit::WaveMix& wave_mix() { return wave_mix_; }
  toolkit::MediaPlayer& media_player() { return media_player_; }

 private:
  class WaveMixWhenOpen final : public toolkit::WaveMix {
   public:
    explicit WaveMixWhenOpen(OpeningSound& sound) : sound_(sound) {}
    // Until the output is open the channels are noted, and open with it.
    bool open_channels(unsigned mask) override;
    Wave open(const std::filesystem::path& file) override;
    bool play(int channel, Wave wave) override;
    void release(Wave wave) override;
    void close() override;

   private:
    friend class OpeningSound;
    OpeningSound& sound_;
    unsigned noted_channels_ = 0;
  };

  class MediaPlayerWhenOpen final : public toolkit::MediaPlayer {
   public:
    explicit MediaPlayerWhenOpen(OpeningSound& sound) : sound_(sound) {}
    bool open(const std::filesystem::path& file) override;
    bool play() override;
    bool stop() override;
    void close() override;
    // Until the output is open the handler is noted, and given to it as it opens.
    void set_on_notify(std::function<void(toolkit::NotifyOutcome)> handler) override;

   private:
    friend class OpeningSound;
    OpeningSound& sound_;
    std::function<void(toolkit::NotifyOutcome)> noted_handler_;
  };

  // The output if it is open by now, without waiting; null else.
  AudioSystem* opened();
  // Takes the output from the opening thread and gives it what was noted for it.
  void take_output();

  PostToUi post_to_ui_;
  std::future<std::unique_ptr<AudioSystem>> opening_;
  std::unique_ptr<AudioSystem> system_;
  WaveMixWhenOpen wave_mix_{*this};
  MediaPlayerWhenOpen media_player_{*this};
};

}  // namespace audio
