/*
 * Runs the whole game once on fake windows and the real sound output, from start through the
 * continue button to closing. The fixture writes the files the game reads into a temporary folder,
 * and the test repeats for a driver that works and one that doesn't exist. Either way the game has
 * to behave the same, apart from the effect being played.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "audio/audio_system.h"
#include "audio/eventually.h"
#include "audio/sound_files.h"
#include "audio/ui_queue.h"
#include "base/sjis.h"
#include "fakes/fake_platform.h"
#include "fakes/temp_folder.h"
#include "game/application.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/save_file.h"

namespace {

// The game's windows on the in-memory toolkit, with the real sound output underneath.
class GameWindowSoundTest : public ::testing::TestWithParam<const char*> {
 protected:
  GameWindowSoundTest() {
    state::tmy my;
    state::new_game(my);
    folder.write("dat/my.dat", state::write_save(my));
    folder.write("dat/name.dat", sjis::from_utf8("スライム\r\n"));
    folder.write("dat/job.dat", sjis::from_utf8("旅人\r\n"));
    folder.write("dat/staff.dat", "end\r\n");
    // 441 samples at 44100 a second make an effect of 10 ms.
    folder.write("dat/start.wav",
                 audio_test::wave_file(44100, 1, 16, audio_test::ramp(441, 0, 50)));
  }

  static bool effect_started(const audio::AudioSystem& audio) {
    return audio_test::eventually([&] { return audio.effect_starts().count > 0; });
  }

  // The folder is declared first because the fake platform is built from its path.
  fakes::TempFolder folder;
  fakes::FakePlatform fake{folder.path()};
  audio_test::UiQueue ui_queue;
};

TEST_P(GameWindowSoundTest, TheGameStartsPlaysAndClosesCleanly) {
  ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
  audio::AudioSystem audio(ui_queue.poster());
  bool has_device = !audio.driver().empty();
  EXPECT_EQ(has_device, std::string(GetParam()) == "dummy");
  toolkit::Platform platform{fake.ui,
                             fake.clock,
                             fake.random,
                             audio.wave_mix(),
                             audio.media_player(),
                             folder.path(),
                             state::portable_save_folder(folder.path()),
                             state::portable_submission_folder(folder.path())};
  {
    // The inner block destroys the game before the sound output it plays through.
    game::Application app(platform);
    app.start();
    fake.ui.window("Form1").button("BitBtn2").click();  // COUTINUE plays start.wav
    if (has_device) {
      // Effects start on an audio thread, so the count is waited for before it is compared.
      EXPECT_TRUE(effect_started(audio));
    }
    EXPECT_EQ(audio.effect_starts().count, has_device ? 1u : 0u);
    EXPECT_TRUE(fake.ui.window("Form1").close());
  }
  EXPECT_TRUE(fake.ui.errors().empty());
  EXPECT_TRUE(fake.ui.messages().empty());
  // The fixture never writes this file, so its text has to come from the run itself.
  EXPECT_FALSE(folder.read("投稿.txt").empty());
}

INSTANTIATE_TEST_SUITE_P(SoundDevice, GameWindowSoundTest,
                         ::testing::Values("dummy", "no-such-driver"));

}  // namespace
