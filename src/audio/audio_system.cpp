#include "audio/audio_system.h"

#include <SDL.h>
#include <dlfcn.h>

#include <iostream>

#include "audio/sound_engine.h"

namespace audio {

namespace {

constexpr int kRate = 44100;
// 512 frames last 11.6 ms at 44.1 kHz: an effect starts within about one buffer of play_se.
constexpr Uint16 kBufferFrames = 512;
constexpr int kFrameBytes = 2 * sizeof(float);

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
  if (sdl_audio_ && open_device(post_to_ui)) {
    driver_ = SDL_GetCurrentAudioDriver();
    return;
  }
  std::cerr << "zandoria: no sound device, the game plays without sound\n";
  if (sdl_audio_) {
    // Without a device the game runs silently, and the subsystem would only keep its device
    // watcher running, which rereads the sound configuration every few seconds. Its shutdown
    // waits for that watcher to wake up, so it happens off the start-up path.
    sdl_audio_ = false;
    closing_sdl_audio_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
  }
}

AudioSystem::~AudioSystem() {
  if (closing_sdl_audio_.joinable()) closing_sdl_audio_.join();
  if (resting_.joinable()) {
    {
      std::lock_guard guard(rest_lock_);
      shutting_down_ = true;
    }
    rest_asked_.notify_one();
    resting_.join();
  }
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  engine_.reset();
  if (sdl_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device starts paused and runs once the engine, made at the rate the device gives, is in
// place; from then on the engine says when it rests.
bool AudioSystem::open_device(const PostToUi& post_to_ui) {
  SDL_AudioSpec wanted = wanted_spec(kRate, &AudioSystem::render, this);
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  rate_ = obtained.freq;
  engine_ = std::make_unique<SoundEngine>(rate_, post_to_ui);
  engine_->mixer.set_on_rest([this](bool resting) { on_rest(resting); });
  resting_ = std::thread([this] { close_when_resting(); });
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// SDL converts to the engine's rate should the device now give another.
void AudioSystem::reopen_device() {
  SDL_AudioSpec wanted = wanted_spec(rate_, &AudioSystem::render, this);
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

void AudioSystem::on_rest(bool resting) {
  if (resting) {
    {
      std::lock_guard guard(rest_lock_);
      rest_pending_ = true;
    }
    rest_asked_.notify_one();
    return;
  }
  std::lock_guard guard(device_lock_);
  if (device_ == 0) reopen_device();
}

// Closing waits for the audio thread to end, so it happens here and never on that thread. An
// effect or a tune given meanwhile keeps the device open: the mixer no longer rests.
void AudioSystem::close_when_resting() {
  std::unique_lock rest(rest_lock_);
  for (;;) {
    rest_asked_.wait(rest, [this] { return rest_pending_ || shutting_down_; });
    if (shutting_down_) return;
    rest_pending_ = false;
    rest.unlock();
    {
      std::lock_guard guard(device_lock_);
      if (device_ != 0 && engine_->mixer.resting()) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
      }
    }
    rest.lock();
  }
}

bool AudioSystem::device_running() const {
  std::lock_guard guard(device_lock_);
  return device_ != 0;
}

void AudioSystem::render(void* system, unsigned char* stream, int bytes) {
  static_cast<AudioSystem*>(system)->engine_->mixer.render(reinterpret_cast<float*>(stream),
                                                           bytes / kFrameBytes);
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
