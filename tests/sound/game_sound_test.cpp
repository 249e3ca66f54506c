/*
 * Checks how sound::GameSound turns effect and music names into calls on a mixer and a media
 * player. Headless versions of both write to one shared tape, so a test compares what was played,
 * and in what order, with a list of strings. Several tests clear the tape after their setup,
 * leaving just the step under test. The end of a tune is simulated by calling notify on the
 * player.
 */
#include "sound/game_sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "headless/sound.h"
#include "headless/tape.h"

namespace {

using Events = std::vector<std::string>;
using toolkit::NotifyOutcome;

class GameSoundTest : public ::testing::Test {
 protected:
  // The tape comes first because both devices are built on it; sound comes last so that it is
  // destroyed before the devices it was given.
  headless::Tape tape;
  headless::WaveMix wave_mix{tape};
  headless::MediaPlayer media_player{tape};
  bool main_window_visible = true;
  // Held by pointer so that a test can destroy it early with reset() and look at the devices
  // afterwards.
  std::unique_ptr<sound::GameSound> sound = std::make_unique<sound::GameSound>(
      wave_mix, media_player, "/game", [this] { return main_window_visible; });
};

TEST_F(GameSoundTest, OpensChannelsZeroAndOneWhenMade) {
  // The value is a set of bits, not a count: channel 0 gives 1 and channel 1 gives 2, together 3.
  EXPECT_EQ(wave_mix.channels(), 3u);
}

TEST_F(GameSoundTest, EffectsPlayInCallOrderOnTheOpenChannel) {
  sound->play_se("key.wav");
  sound->play_se("enemy.wav");
  sound->play_se("key.wav");
  EXPECT_EQ(tape.events(), (Events{"se key.wav", "se enemy.wav", "se key.wav"}));
}

// An effect that could not be opened is tried again at its next play: the file may be there by
// then.
TEST_F(GameSoundTest, AnEffectThatCannotBeOpenedIsSkippedAndTriedAgainNextTime) {
  wave_mix.broken = {"drug.wav"};
  sound->play_se("drug.wav");
  sound->play_se("gold.wav");
  EXPECT_EQ(tape.events(), (Events{"se gold.wav"}));
  EXPECT_EQ(wave_mix.held(), 1u);
  wave_mix.broken.clear();
  sound->play_se("drug.wav");
  EXPECT_EQ(tape.events(), (Events{"se gold.wav", "se drug.wav"}));
  EXPECT_EQ(wave_mix.opened(), (Events{"drug.wav", "gold.wav", "drug.wav"}));
}

TEST_F(GameSoundTest, NothingPlaysWhenTheChannelIsClosed) {
  wave_mix.close();
  sound->play_se("key.wav");
  EXPECT_TRUE(tape.events().empty());
}

// Each effect is opened (read and converted) once; its later plays queue the same wave again.
TEST_F(GameSoundTest, TheSecondPlayOfAnEffectOpensNoFile) {
  sound->play_se("key.wav");
  sound->play_se("enemy.wav");
  sound->play_se("key.wav");
  sound->play_se("key.wav");
  EXPECT_EQ(wave_mix.opened(), (Events{"key.wav", "enemy.wav"}));
  EXPECT_EQ(wave_mix.held(), 2u);
  EXPECT_EQ(tape.events(), (Events{"se key.wav", "se enemy.wav", "se key.wav", "se key.wav"}));
}

TEST_F(GameSoundTest, ReleaseWavesFreesEveryWaveKept) {
  sound->play_se("key.wav");
  sound->play_se("but.wav");
  sound->release_waves();
  EXPECT_EQ(wave_mix.held(), 0u);
  sound->play_se("key.wav");
  // The second key.wav shows that a released wave is opened anew at its next play.
  EXPECT_EQ(wave_mix.opened(), (Events{"key.wav", "but.wav", "key.wav"}));
}

TEST_F(GameSoundTest, NotBeforeAnyMusicOnlyAsksForAStop) {
  sound->play_bgm("not");
  EXPECT_EQ(tape.events(), Events{"bgm.stop"});
  EXPECT_FALSE(media_player.playing());
  EXPECT_EQ(media_player.current(), "");
}

TEST_F(GameSoundTest, NotStopsTheMusic) {
  sound->play_bgm("town.mid");
  sound->play_bgm("not");
  // "not" stops the tune without closing it, unlike a change to another tune, which starts with
  // bgm.close.
  EXPECT_EQ(tape.events(), (Events{"bgm.open town.mid", "bgm.play town.mid", "bgm.stop"}));
  EXPECT_FALSE(media_player.playing());
}

TEST_F(GameSoundTest, TheEmptyNameLeavesTheMusicPlaying) {
  sound->play_bgm("town.mid");
  tape.clear();
  sound->play_bgm("");
  EXPECT_TRUE(tape.events().empty());
  EXPECT_TRUE(media_player.playing());
  EXPECT_EQ(media_player.current(), "town.mid");
}

TEST_F(GameSoundTest, ANewTuneReplacesTheOldOneWithoutLoopingIt) {
  sound->play_bgm("town.mid");
  tape.clear();
  sound->play_bgm("battle.mid");
  // Closing the old tune must not pass for its natural end, or another bgm.play town.mid would
  // show up here.
  EXPECT_EQ(tape.events(), (Events{"bgm.close", "bgm.open battle.mid", "bgm.play battle.mid"}));
}

TEST_F(GameSoundTest, AMissingTuneStopsTheOldMusicAndStartsNone) {
  media_player.broken = {"lost.mid"};
  sound->play_bgm("town.mid");
  tape.clear();
  sound->play_bgm("lost.mid");
  // The old tune is closed although the new one cannot be opened, so the result is silence; the
  // failed open puts nothing on the tape.
  EXPECT_EQ(tape.events(), (Events{"bgm.close"}));
  EXPECT_FALSE(media_player.playing());
}

// Names come from the story scripts; one that would leave dat acts as a missing file.
TEST_F(GameSoundTest, ATuneNamedOutsideDatIsRefusedLikeAMissingOne) {
  for (const char* name :
       {"../town.mid", "music/town.mid", "..\\town.mid", "/tmp/town.mid", ".."}) {
    sound->play_bgm("town.mid");
    tape.clear();
    sound->play_bgm(name);
    EXPECT_EQ(tape.events(), (Events{"bgm.close"})) << name;
    EXPECT_FALSE(media_player.playing()) << name;
  }
}

TEST_F(GameSoundTest, ATuneThatEndsWhileTheMainWindowIsShownStartsAgain) {
  sound->play_bgm("town.mid");
  tape.clear();
  media_player.notify(NotifyOutcome::successful);
  media_player.notify(NotifyOutcome::successful);
  // Two ends give two plays and no bgm.open: the tune already open is replayed, and a replay can
  // itself be repeated.
  EXPECT_EQ(tape.events(), (Events{"bgm.play town.mid", "bgm.play town.mid"}));
  EXPECT_TRUE(media_player.playing());
}

TEST_F(GameSoundTest, ATuneThatEndsWhileTheStoryIsUpStaysSilent) {
  sound->play_bgm("story.mid");
  tape.clear();
  // Changed after the tune began, so the test fails if visibility is looked up at the start
  // instead of at the end.
  main_window_visible = false;
  media_player.notify(NotifyOutcome::successful);
  EXPECT_TRUE(tape.events().empty());
  EXPECT_FALSE(media_player.playing());
}

TEST_F(GameSoundTest, OnlyASuccessfulEndStartsTheTuneAgain) {
  for (NotifyOutcome outcome :
       {NotifyOutcome::superseded, NotifyOutcome::aborted, NotifyOutcome::failure}) {
    sound->play_bgm("town.mid");
    tape.clear();
    media_player.notify(outcome);
    EXPECT_TRUE(tape.events().empty()) << static_cast<int>(outcome);
  }
}

TEST_F(GameSoundTest, GoingAwayReleasesWavesClosesTheMixerAndEndsTheMusic) {
  sound->play_se("key.wav");
  sound->play_bgm("town.mid");
  tape.clear();
  sound.reset();
  EXPECT_EQ(wave_mix.held(), 0u);
  EXPECT_EQ(wave_mix.channels(), 0u);
  EXPECT_EQ(tape.events(), (Events{"bgm.close"}));
  // A late notice must not start music once the sound object is gone; the tape stays as it was.
  media_player.notify(NotifyOutcome::successful);
  EXPECT_EQ(tape.events(), (Events{"bgm.close"}));
}

}  // namespace
