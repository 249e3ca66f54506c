#include "audio/audio_system.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <iostream>

#include "audio/sound_engine.h"

namespace audio {

namespace {

constexpr int kRate = 44100;
// 512 frames last 11.6 ms at 44.1 kHz: an effect starts within about one buffer of play_se.
constexpr Uint16 kBufferFrames = 512;
constexpr int kFrameBytes = 2 * sizeof(float);
// How soon a device that could not be opened again is asked for once more.
constexpr auto kRetryOpen = std::chrono::seconds(1);

// ALSA's error handler, which the library calls with printf-style arguments.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints every failure of its device search on the standard error, a dozen lines on a
// machine without a sound card. The library SDL loads is the one loaded here, so its errors
// go to a handler that drops them; it stays loaded for the program's life.
void silence_alsa() {
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  auto set_handler =
      reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler != nullptr) set_handler(&ignore_alsa_error);
}

// Float stereo in buffers of kBufferFrames, rendered by the callback.
SDL_AudioSpec wanted_spec(int rate, SDL_AudioCallback callback, void* userdata) {
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = callback;
  wanted.userdata = userdata;
  return wanted;
}

}  // namespace

AudioSystem::AudioSystem(PostToUi post_to_ui) {
  // SDL would otherwise catch Ctrl-C and SIGTERM for an event loop the game does not run.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  silence_alsa();
  sdl_audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (sdl_audio_ && open_first_device(post_to_ui)) {
    driver_ = SDL_GetCurrentAudioDriver();
  } else {
    std::cerr << "zandoria: no sound device, the game plays without sound\n";
    if (sdl_audio_) {
      // Without a device the game runs silently, and the subsystem would only keep its device
      // watcher running, which rereads the sound configuration every few seconds. Its shutdown
      // waits for that watcher to wake up, so it happens off the start-up path.
      sdl_audio_ = false;
      closing_sdl_audio_ = std::thread([] {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();
      });
    }
  }
  // SDL keeps its error text per thread and frees it only for threads of its own; the thread
  // that made the output may be one of ours that ends soon.
  SDL_TLSCleanup();
}

AudioSystem::~AudioSystem() {
  if (closing_sdl_audio_.joinable()) closing_sdl_audio_.join();
  if (keeper_.joinable()) {
    {
      std::lock_guard guard(keeper_lock_);
      shutting_down_ = true;
    }
    keeper_wake_.notify_one();
    keeper_.join();
  }
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  engine_.reset();
  if (sdl_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device starts paused and runs once the engine, made at the rate the device gives, is in
// place; from then on the keeper follows the engine's rests.
bool AudioSystem::open_first_device(const PostToUi& post_to_ui) {
  SDL_AudioSpec wanted = wanted_spec(kRate, &AudioSystem::render, this);
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  rate_ = obtained.freq;
  engine_ = std::make_unique<SoundEngine>(rate_, post_to_ui);
  engine_->mixer.set_on_rest([this](bool resting) { on_rest(resting); });
  rendering_ = true;
  device_open_ = true;
  keeper_ = std::thread([this] {
    keep_device();
    SDL_TLSCleanup();
  });
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// SDL converts to the engine's rate should the device now give another.
unsigned AudioSystem::reopen_device() {
  SDL_AudioSpec wanted = wanted_spec(rate_, &AudioSystem::render, this);
  unsigned device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

// A rest after a sound is timed from when the mixer fell silent; a rest without a sound before
// it has no such time.
void AudioSystem::on_rest(bool resting) {
  {
    std::lock_guard guard(keeper_lock_);
    if (resting) {
      rested_since_ = sounded_ ? std::optional(Clock::now()) : std::nullopt;
    }
    sounded_ = !resting;
  }
  keeper_wake_.notify_one();
}

void AudioSystem::keep_device() {
  std::unique_lock lock(keeper_lock_);
  while (!shutting_down_) {
    DeviceDecision decision =
        decide_device({engine_->mixer.resting(), device_ != 0, rested_since_, Clock::now()});
    switch (decision.action) {
      case DeviceAction::kOpen: {
        lock.unlock();
        rendering_ = true;
        unsigned device = reopen_device();
        device_ = device;
        device_open_ = device != 0;
        lock.lock();
        // A device that cannot be had now is asked for again a little later.
        if (device == 0) keeper_wake_.wait_for(lock, kRetryOpen);
        break;
      }
      case DeviceAction::kClose:
        lock.unlock();
        close_device_if_resting();
        lock.lock();
        break;
      case DeviceAction::kWaitUntil:
        keeper_wake_.wait_until(lock, decision.until);
        break;
      case DeviceAction::kWaitForChange:
        keeper_wake_.wait(lock);
        break;
    }
  }
}

// The callback is held off while the mixer is asked, so that no buffer taken from the mixer goes
// to a device being closed: an effect or a tune given after that waits for the next device. An
// effect or a tune given before keeps this one open. Closing waits for the device's thread to
// end, which may take a few buffers.
void AudioSystem::close_device_if_resting() {
  SDL_LockAudioDevice(device_);
  bool resting = engine_->mixer.resting();
  if (resting) rendering_ = false;
  SDL_UnlockAudioDevice(device_);
  if (!resting) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  device_open_ = false;
}

void AudioSystem::render(void* system, unsigned char* stream, int bytes) {
  auto* self = static_cast<AudioSystem*>(system);
  auto* out = reinterpret_cast<float*>(stream);
  if (self->rendering_) {
    self->engine_->mixer.render(out, bytes / kFrameBytes);
  } else {
    std::fill(out, out + bytes / sizeof(float), 0.f);
  }
}

toolkit::WaveMix& AudioSystem::wave_mix() {
  if (engine_) return engine_->wave_mix;
  return silent_wave_mix_;
}

toolkit::MediaPlayer& AudioSystem::media_player() {
  if (engine_) return engine_->media_player;
  return silent_media_player_;
}

EffectStarts AudioSystem::effect_starts() const {
  if (engine_) return engine_->mixer.effect_starts();
  return {0, {}};
}

}  // namespace audio
