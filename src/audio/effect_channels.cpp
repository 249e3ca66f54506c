/*
 * Keeps one queue of waves for each channel and adds their samples into a stereo buffer that the
 * caller has already filled. Waves enter at the back of an open channel's queue and leave from the
 * front once all their frames are mixed, or earlier when their channel is closed or the wave is
 * removed. There is no locking and no clamping here; Mixer does both around these calls.
 */
#include "audio/effect_channels.h"

#include <algorithm>

namespace audio {

void EffectChannels::open(unsigned mask) {
  // Bits beyond the eight channels are dropped: a mask of 0x103 opens channels 0 and 1. A channel
  // that stays open keeps its queue.
  open_mask_ = mask & ((1u << kCount) - 1);
  for (int channel = 0; channel < kCount; ++channel) {
    if (!is_open(channel)) queues_[channel].clear();
  }
}

void EffectChannels::close() {
  open(0);
}

bool EffectChannels::enqueue(int channel, toolkit::WaveMix::Wave wave, const WaveSamples* samples) {
  if (!is_open(channel)) return false;
  queues_[channel].push_back({wave, samples});
  return true;
}

void EffectChannels::remove(toolkit::WaveMix::Wave wave) {
  for (Queue& queue : queues_) {
    std::erase_if(queue, [wave](const Queued& queued) { return queued.wave == wave; });
  }
}

int EffectChannels::mix_into(float* out, int frames) {
  int started = 0;
  for (int channel = 0; channel < kCount; ++channel) {
    if (is_open(channel)) started += mix_queue(queues_[channel], out, frames);
  }
  return started;
}

bool EffectChannels::empty() const {
  for (const Queue& queue : queues_) {
    if (!queue.empty()) return false;
  }
  return true;
}

bool EffectChannels::is_open(int channel) const {
  return channel >= 0 && channel < kCount && (open_mask_ & (1u << channel)) != 0;
}

// Plays the queue into the buffer: when a wave ends, the next one starts on the following
// frame of the same buffer. A mono wave sounds on both sides.
int EffectChannels::mix_queue(Queue& queue, float* out, int frames) {
  int started = 0;
  std::size_t wanted = static_cast<std::size_t>(frames);
  std::size_t done = 0;
  while (done < wanted && !queue.empty()) {
    Queued& front = queue.front();
    // Counts a wave once, in the buffer where it begins, since played is above zero in later ones.
    if (front.played == 0) ++started;
    const WaveSamples& wave = *front.samples;
    // With 512 frames wanted, a wave of 1000 frames gives 512, then 488, leaving 24 for the next
    // wave.
    std::size_t count = std::min(wanted - done, wave.frames() - front.played);
    float* to = out + 2 * done;
    if (wave.channels == 1) {
      const float* from = wave.samples.data() + front.played;
      for (std::size_t i = 0; i < count; ++i) {
        to[2 * i] += from[i];
        to[2 * i + 1] += from[i];
      }
    } else {
      const float* from = wave.samples.data() + 2 * front.played;
      for (std::size_t i = 0; i < 2 * count; ++i) to[i] += from[i];
    }
    front.played += count;
    done += count;
    if (front.played == wave.frames()) queue.pop_front();
  }
  return started;
}

}  // namespace audio
