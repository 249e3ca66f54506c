// The sound output opening behind the game: the game made before it opens loses nothing of
// what it asked, and a game that never sounded never opens it.

#include "audio/opening_sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "audio/sound_files.h"
#include "audio/ui_queue.h"
#include "fakes/temp_folder.h"
#include "sound/game_sound.h"

namespace {

using namespace std::chrono_literals;
using audio_test::midi_file;
using audio_test::ramp;
using audio_test::wave_file;

class OpeningSoundTest : public ::testing::Test {
 protected:
  OpeningSoundTest() {
    folder.write("dat/key.wav", wave_file(22050, 1, 16, ramp(2205, 0, 3)));
    folder.write("dat/town.mid", midi_file(24));
  }

  static bool wait_for_effects(audio::AudioSystem& audio, std::uint64_t count) {
    for (auto until = std::chrono::steady_clock::now() + 2s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(1ms)) {
      if (audio.effect_starts().count >= count) return true;
    }
    return false;
  }

  fakes::TempFolder folder;
  audio_test::UiQueue ui;
};

// The channels and the music's notification are given before the output opens; the effect and
// the tune, given after, play, and the tune's end reaches the game.
TEST_F(OpeningSoundTest, WhatTheGameSetBeforeTheOutputOpenedHoldsOnceItIsOpen) {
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
        ASSERT_TRUE(ui.wait(2s)) << end;
        EXPECT_EQ(ui.run_all(), 1) << end;  // the end, and the game plays the tune again
      }
    }
    ui.run_all();
  }
}

TEST_F(OpeningSoundTest, AGameThatNeverSoundedNeverOpensTheOutput) {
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

TEST_F(OpeningSoundTest, WithoutASoundDeviceEveryCallIsTakenSilently) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio::OpeningSound opening(ui.poster());
  opening.open_soon();
  {
    sound::GameSound sound(opening.wave_mix(), opening.media_player(), folder.path(),
                           [] { return true; });
    sound.play_se("key.wav");
    sound.play_bgm("town.mid");
    sound.play_bgm("not");
  }
  EXPECT_EQ(opening.system().driver(), "");
  EXPECT_EQ(opening.system().effect_starts().count, 0u);
  EXPECT_FALSE(ui.wait(100ms));
}

}  // namespace
