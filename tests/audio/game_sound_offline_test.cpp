#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "audio/offline_audio.h"
#include "audio/sound_files.h"
#include "audio/ui_queue.h"
#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "sound/game_sound.h"

namespace {

using audio_test::midi_file;
using audio_test::ramp;
using audio_test::wave_file;

constexpr int kRate = 44100;
constexpr int kBuffer = 512;

// The game's sound on the real mixer and synthesizer, rendered offline.
class GameSoundOfflineTest : public ::testing::Test {
 protected:
  GameSoundOfflineTest() {
    folder.write("dat/key.wav", wave_file(kRate, 1, 16, ramp(300, 100, 2)));
    folder.write("dat/効果.wav", wave_file(kRate, 1, 8, std::vector<int>(200, 192)));
    folder.write("dat/town.mid", midi_file(48));  // a quarter of a second
  }

  // Renders until the UI thread has a notification and handles it, as its event loop would.
  // False when none came within two seconds.
  bool play_until_notified() {
    for (int done = 0; done < 2 * kRate; done += kBuffer) {
      audio.render(kBuffer);
      if (ui.run_all() > 0) return true;
    }
    return false;
  }

  fakes::TempFolder folder;
  audio_test::UiQueue ui;
  audio::OfflineAudio audio{ui.poster(), kRate};
  bool main_window_visible = true;
  sound::GameSound sound{audio.wave_mix(), audio.media_player(), folder.path(),
                         [this] { return main_window_visible; }};
};

TEST_F(GameSoundOfflineTest, EffectsFromTheDatFolderPlayOneAfterTheOther) {
  sound.play_se(sjis::lit("効果.wav"));
  sound.play_se("missing.wav");
  sound.play_se("key.wav");
  std::vector<float> out = audio.render(kBuffer);
  for (int frame = 0; frame < 200; ++frame) ASSERT_EQ(out[2 * frame], 0.5f) << frame;
  for (int frame = 0; frame < 300; ++frame) {
    ASSERT_EQ(out[2 * (200 + frame)], static_cast<float>(100 + 2 * frame) / 32768.f) << frame;
  }
  EXPECT_EQ(out[2 * 500], 0.f);
}

// The effect is read once: gone from the folder, it still plays from what was read, as often as
// it is asked for, each play after the one before.
TEST_F(GameSoundOfflineTest, AnEffectPlayedAgainIsNotReadAgain) {
  sound.play_se("key.wav");
  std::filesystem::remove(folder.path() / "dat" / "key.wav");
  sound.play_se("key.wav");
  sound.play_se("key.wav");
  std::vector<float> out = audio.render(1024);
  for (int copy = 0; copy < 3; ++copy) {
    for (int frame = 0; frame < 300; ++frame) {
      ASSERT_EQ(out[2 * (300 * copy + frame)], static_cast<float>(100 + 2 * frame) / 32768.f)
          << copy << " " << frame;
    }
  }
  EXPECT_EQ(out[2 * 900], 0.f);
}

TEST_F(GameSoundOfflineTest, TheTuneLoopsWhileTheMainWindowIsShownAndStopsWhileItIsHidden) {
  sound.play_bgm("town.mid");
  EXPECT_TRUE(play_until_notified());
  EXPECT_TRUE(play_until_notified());
  main_window_visible = false;
  EXPECT_TRUE(play_until_notified());
  EXPECT_FALSE(play_until_notified());
}

TEST_F(GameSoundOfflineTest, NotStopsTheLoop) {
  sound.play_bgm("town.mid");
  EXPECT_TRUE(play_until_notified());
  sound.play_bgm("not");
  EXPECT_TRUE(play_until_notified());  // the play that was on ends as aborted
  EXPECT_FALSE(play_until_notified());
}

}  // namespace
