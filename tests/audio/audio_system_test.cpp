// The sound output on SDL's drivers: effects and music, the device resting while nothing
// sounds, no device at all, and the output opening behind a game already made.

#include "audio/audio_system.h"
#include "audio/opening_sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

#include "audio/eventually.h"
#include "audio/sound_files.h"
#include "audio/ui_queue.h"
#include "fakes/temp_folder.h"
#include "sound/game_sound.h"

namespace {

using namespace std::chrono_literals;
using audio_test::midi_file;
using audio_test::ramp;
using audio_test::wave_file;

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() {
    folder.write("dat/key.wav", wave_file(22050, 1, 16, ramp(2205, 0, 3)));
    folder.write("dat/town.mid", midi_file(24));
  }

  static bool wait_for_effects(const audio::AudioSystem& audio, std::uint64_t count) {
    return audio_test::eventually([&] { return audio.effect_starts().count >= count; });
  }

  // The device opens and closes on a thread of its own.
  static bool wait_for_device(const audio::AudioSystem& audio, bool running) {
    return audio_test::eventually([&] { return audio.device_running() == running; });
  }

  fakes::TempFolder folder;
  audio_test::UiQueue ui;
};

TEST_F(AudioSystemTest, EffectsAndLoopingMusicRunThroughTheDummyDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::AudioSystem audio(ui.poster());
  ASSERT_EQ(audio.driver(), "dummy");
  {
    sound::GameSound sound(audio.wave_mix(), audio.media_player(), folder.path(),
                           [] { return true; });
    sound.play_se("key.wav");
    sound.play_se("key.wav");
    EXPECT_TRUE(wait_for_effects(audio, 2));
    sound.play_bgm("town.mid");
    for (int end = 0; end < 3; ++end) {
      ASSERT_TRUE(ui.wait(audio_test::kHang)) << end;
      EXPECT_EQ(ui.run_all(), 1) << end;
    }
  }
  EXPECT_EQ(ui.run_all(), 1);  // the last play, aborted as the game's sound went away
}

// How long the device stays open is decide_device's (device_keeping_test.cpp); here the keeper
// follows it on a real driver: closed while nothing sounds, opened again by an effect and by a
// tune, closed once they have died away.
TEST_F(AudioSystemTest, TheDeviceClosesWhileNothingSoundsAndEveryPlayOpensItAgain) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::AudioSystem audio(ui.poster());
  ASSERT_EQ(audio.driver(), "dummy");
  sound::GameSound sound(audio.wave_mix(), audio.media_player(), folder.path(),
                         [] { return true; });
  EXPECT_TRUE(wait_for_device(audio, false)) << "silent from the start";
  sound.play_se("key.wav");
  EXPECT_TRUE(wait_for_effects(audio, 1)) << "only an open device plays it";
  EXPECT_TRUE(wait_for_device(audio, false)) << "after the effect";
  sound.play_bgm("town.mid");
  ASSERT_TRUE(ui.wait(audio_test::kHang)) << "the tune's end, played on the device opened again";
  ui.run_all();  // plays the tune again
  sound.play_bgm("not");
  EXPECT_TRUE(wait_for_device(audio, false)) << "once the last notes died away";
  ui.run_all();
}

TEST_F(AudioSystemTest, WithNoSoundDeviceTheGameRunsSilently) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio::AudioSystem audio(ui.poster());
  EXPECT_EQ(audio.driver(), "");
  {
    sound::GameSound sound(audio.wave_mix(), audio.media_player(), folder.path(),
                           [] { return true; });
    sound.play_se("key.wav");
    sound.play_bgm("town.mid");
    sound.play_bgm("not");
  }
  EXPECT_EQ(audio.effect_starts().count, 0u);
  EXPECT_FALSE(ui.wait(100ms));
}

TEST_F(AudioSystemTest, WithoutASoundCardTheStartSaysSoInOneLine) {
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::setenv("ALSA_CONFIG_PATH", (folder.path() / "no-card.conf").c_str(), 1);
  folder.write("no-card.conf",
               "pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n");
  testing::internal::CaptureStderr();
  std::string driver;
  {
    audio::AudioSystem audio(ui.poster());
    driver = audio.driver();
  }
  std::string printed = testing::internal::GetCapturedStderr();
  ::unsetenv("ALSA_CONFIG_PATH");
  ASSERT_EQ(driver, "");
  EXPECT_EQ(printed, "zandoria: no sound device, the game plays without sound\n");
}

// The channels and the music's notification are given before the output opens; the effect and
// the tune, given after, play, and the tune's end reaches the game.
TEST_F(AudioSystemTest, WhatTheGameSetBeforeTheOutputOpenedHoldsOnceItIsOpen) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (bool opened_after_first_frame : {false, true}) {
    SCOPED_TRACE(opened_after_first_frame);
    audio::OpeningSound opening(ui.poster());
    {
      sound::GameSound sound(opening.wave_mix(), opening.media_player(), folder.path(),
                             [] { return true; });
      if (opened_after_first_frame) opening.open_soon();
      sound.play_se("key.wav");
      EXPECT_TRUE(wait_for_effects(opening.system(), 1));
      EXPECT_EQ(opening.system().driver(), "dummy");
      sound.play_bgm("town.mid");
      for (int end = 0; end < 2; ++end) {
        ASSERT_TRUE(ui.wait(audio_test::kHang)) << end;
        EXPECT_EQ(ui.run_all(), 1) << end;  // the end, and the game plays the tune again
      }
    }
    ui.run_all();
  }
}

TEST_F(AudioSystemTest, AGameThatNeverSoundedNeverOpensTheOutput) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  {
    audio::OpeningSound opening(ui.poster());
    sound::GameSound sound(opening.wave_mix(), opening.media_player(), folder.path(),
                           [] { return true; });
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(ui.wait(10ms));
}

}  // namespace
