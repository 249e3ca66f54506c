/*
 * Pulls the engine's mix on the caller's thread; each call continues where the last one ended.
 */
#include "audio/offline_audio.h"

namespace audio {

OfflineAudio::OfflineAudio(PostToUi post_to_ui, int rate) : engine_(rate, std::move(post_to_ui)) {}

std::vector<float> OfflineAudio::render(int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  engine_.mixer.render(out.data(), frames);
  return out;
}

}  // namespace audio
