#pragma once
// The mixer's effect channels: each one a queue of waves that play one after another, the next
// starting on the very sample after the previous one ends.

#include <array>
#include <cstddef>
#include <deque>

#include "audio/wave_file.h"
#include "toolkit/wave_mix.h"

namespace audio {

class EffectChannels {
 public:
  static constexpr int kCount = 8;

  // Opens the channels of the bit mask (bit k for channel k) and closes the others.
  void open(unsigned mask);
  // Closes every channel, dropping what they hold.
  void close();
  // Queues the wave behind what the channel holds; false when the channel is not open.
  // The samples stay owned by the caller and must outlive the wave's place in the queue.
  bool enqueue(int channel, toolkit::WaveMix::Wave wave, const WaveSamples* samples);
  // Takes the wave out of every queue.
  void remove(toolkit::WaveMix::Wave wave);
  // Adds the next frames of every channel to the interleaved stereo buffer; returns how many
  // waves started in these frames.
  int mix_into(float* out, int frames);
  // True when no channel holds a wave.
  bool empty() const;

 private:
  struct Queued {
    toolkit::WaveMix::Wave wave;
    const WaveSamples* samples;
    std::size_t played = 0;  // frames already mixed
  };
  using Queue = std::deque<Queued>;

  bool is_open(int channel) const;
  static int mix_queue(Queue& queue, float* out, int frames);

  unsigned open_mask_ = 0;
  std::array<Queue, kCount> queues_;
};

}  // namespace audio
