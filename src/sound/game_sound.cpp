#include "sound/game_sound.h"

#include "state/paths.h"

namespace sound {

namespace {
// QUIRK(kept): channel 1 is opened with channel 0 and never used.
constexpr unsigned kChannelMask = 0b11;  // a bit per channel: channels 0 and 1
constexpr int kEffectChannel = 0;
}  // namespace

GameSound::GameSound(toolkit::WaveMix& wave_mix, toolkit::MediaPlayer& media_player,
                     std::filesystem::path base_dir, std::function<bool()> main_window_visible)
    : wave_mix_(wave_mix),
      media_player_(media_player),
      base_dir_(std::move(base_dir)),
      main_window_visible_(std::move(main_window_visible)) {
  wave_mix_.open_channels(kChannelMask);
  media_player_.set_on_notify([this](toolkit::NotifyOutcome outcome) { mid_pNotify(outcome); });
}

GameSound::~GameSound() {
  media_player_.set_on_notify(nullptr);
  release_waves();
  wave_mix_.close();
  media_player_.close();
}

void GameSound::play_se(const std::string& sjis_file) {
  auto kept = waves_.find(sjis_file);
  if (kept == waves_.end()) {
    toolkit::WaveMix::Wave wave = wave_mix_.open(state::dat_file(base_dir_, sjis_file));
    if (wave == 0) return;
    kept = waves_.emplace(sjis_file, wave).first;
  }
  wave_mix_.play(kEffectChannel, kept->second);
}

void GameSound::play_bgm(const std::string& sjis_name) {
  if (sjis_name == "not") {
    media_player_.stop();
    return;
  }
  if (sjis_name.empty()) return;
  // QUIRK(mended): A name that would leave dat is refused like a missing file: the old music
  // ends all the same.
  if (!state::is_plain_file_name(sjis_name)) {
    media_player_.close();
    return;
  }
  if (media_player_.open(state::dat_file(base_dir_, sjis_name))) media_player_.play();
}

void GameSound::mid_pNotify(toolkit::NotifyOutcome outcome) {
  if (outcome == toolkit::NotifyOutcome::successful && main_window_visible_()) {
    media_player_.play();
  }
}

void GameSound::release_waves() {
  for (const auto& [file, wave] : waves_) wave_mix_.release(wave);
  waves_.clear();
}

}  // namespace sound
