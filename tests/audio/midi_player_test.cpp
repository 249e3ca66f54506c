/*
 * Drives a media player with no sound device: a test opens a tune built byte by byte, plays it and
 * renders buffers itself, so it decides how far time has moved. Outcomes arrive in two stages: the
 * player posts closures to the UI queue, and running that queue calls the handler that fills the
 * outcome list. Tests therefore run the queue between steps, also because the waiting helper
 * returns after one buffer if something is still queued.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/offline_audio.h"
#include "audio/sound_files.h"
#include "audio/tune.h"
#include "audio/ui_queue.h"
#include "fakes/special_files.h"
#include "fakes/temp_folder.h"

namespace {

using audio_test::midi_file;
using toolkit::NotifyOutcome;
using Outcomes = std::vector<NotifyOutcome>;

constexpr int kRate = 44100;
constexpr int kBuffer = 512;
// At 96 ticks a quarter note and 120 beats a minute a tick lasts 1/192 s.
constexpr double kFramesPerTick = kRate / 192.0;

class MidiPlayerTest : public ::testing::Test {
 protected:
  MidiPlayerTest() {
    audio.media_player().set_on_notify(
        [this](NotifyOutcome outcome) { outcomes.push_back(outcome); });
  }

  std::filesystem::path tune(const std::string& name, std::uint32_t last_tick) {
    folder.write(name, midi_file(last_tick));
    return folder.path() / name;
  }

  // The track still ends at the last tick, but on a volume change, so middle C is never switched
  // off.
  std::filesystem::path tune_holding_its_note(const std::string& name, std::uint32_t last_tick) {
    folder.write(name, midi_file(last_tick, false));
    return folder.path() / name;
  }

  // Renders buffer after buffer until something is posted to the UI thread; returns the
  // frames rendered by then, or -1 when nothing came within the limit.
  long render_until_posted(long limit_frames) {
    // The limit is checked before each buffer, so a limit of 44100 frames allows 87 buffers, 44544
    // frames. A closure already queued on entry ends the wait after the first buffer, so a test
    // that times a play must empty the queue first.
    for (long done = 0; done < limit_frames;) {
      audio.render(kBuffer);
      done += kBuffer;
      rendered += kBuffer;
      if (ui.size() > 0) return done;
    }
    return -1;
  }

  // The loudest absolute sample over all channels. Several tests ignore the result and call this
  // only to let time pass.
  float peak(int frames) {
    std::vector<float> out = audio.render(frames);
    rendered += frames;
    float loudest = 0.f;
    for (float sample : out) loudest = std::max(loudest, std::fabs(sample));
    return loudest;
  }

  fakes::TempFolder folder;
  // The poster keeps a pointer to this queue, so the queue is declared before the audio object and
  // is destroyed after it.
  audio_test::UiQueue ui;
  audio::OfflineAudio audio{ui.poster(), kRate};
  Outcomes outcomes;
  long rendered = 0;
};

TEST_F(MidiPlayerTest, TheEndIsReportedWithinOneBufferOfTheLastTick) {
  // The three ends fall at different places within a buffer: 50 ticks are 11484.4 frames, inside
  // the 23rd buffer, and 96 ticks are 22050 frames, early in the 44th. The result is a multiple of
  // 512, hence the tolerance of one buffer on either side.
  for (std::uint32_t last_tick : {96u, 50u, 193u}) {
    ASSERT_TRUE(audio.media_player().open(tune("t.mid", last_tick)));
    ASSERT_TRUE(audio.media_player().play());
    long posted_at = render_until_posted(kRate * 3);
    double last_tick_frame = last_tick * kFramesPerTick;
    EXPECT_GE(posted_at, last_tick_frame - kBuffer) << last_tick;
    EXPECT_LE(posted_at, last_tick_frame + kBuffer) << last_tick;
    EXPECT_TRUE(outcomes.empty()) << "reported on the UI thread, not while rendering";
    ui.run_all();
    EXPECT_EQ(outcomes, Outcomes{NotifyOutcome::successful}) << last_tick;
    outcomes.clear();
  }
}

TEST_F(MidiPlayerTest, TheTuneSoundsAndPlayingAgainStartsItFromTheBeginning) {
  ASSERT_TRUE(audio.media_player().open(tune("t.mid", 96)));
  ASSERT_TRUE(audio.media_player().play());
  EXPECT_GT(peak(kRate / 10), 0.01f);
  render_until_posted(kRate);
  ui.run_all();
  ASSERT_TRUE(audio.media_player().play());
  // Counted from this play alone, with no render in between: a tune resumed at its end would post
  // far sooner than the 22050 frames of 96 ticks.
  long posted_at = render_until_posted(kRate);
  EXPECT_NEAR(posted_at, 96 * kFramesPerTick, kBuffer);
  ui.run_all();
  EXPECT_EQ(outcomes, (Outcomes{NotifyOutcome::successful, NotifyOutcome::successful}));
}

TEST_F(MidiPlayerTest, StoppingSilencesTheTuneAndEndsItsPlayAsAborted) {
  ASSERT_TRUE(audio.media_player().open(tune("t.mid", 960)));  // five seconds
  ASSERT_TRUE(audio.media_player().play());
  peak(kRate / 10);
  ASSERT_TRUE(audio.media_player().stop());
  peak(kRate);  // the released note dies away
  EXPECT_LT(peak(kBuffer), 1e-4f);
  ui.run_all();
  EXPECT_EQ(outcomes, Outcomes{NotifyOutcome::aborted});
  // The queue was just emptied, so -1 means that nothing more was posted. Six seconds outlast the
  // whole five-second tune, so an end left over from the stopped play would show up here.
  EXPECT_EQ(render_until_posted(kRate * 6), -1);
}

TEST_F(MidiPlayerTest, ATuneThatLeavesANoteOnFallsSilentAfterItsEnd) {
  ASSERT_TRUE(audio.media_player().open(tune_holding_its_note("t.mid", 48)));
  ASSERT_TRUE(audio.media_player().play());
  ASSERT_GT(render_until_posted(kRate), 0);
  // One second for the held note to fade once the tune has ended at 48 ticks, a quarter of a
  // second in.
  peak(kRate);
  EXPECT_LT(peak(kBuffer), 1e-4f);
}

TEST_F(MidiPlayerTest, OpeningAnotherFileAbortsThePlayOfTheOpenOne) {
  ASSERT_TRUE(audio.media_player().open(tune("a.mid", 960)));
  ASSERT_TRUE(audio.media_player().play());
  peak(kBuffer);
  ASSERT_TRUE(audio.media_player().open(tune("b.mid", 48)));
  ASSERT_TRUE(audio.media_player().play());
  // The abort of the first tune is expected to be waiting already, so this returns after one
  // buffer, well before the 11025 frames of the second tune. The second wait below reaches that
  // tune's end.
  render_until_posted(kRate);
  ui.run_all();
  EXPECT_EQ(outcomes, (Outcomes{NotifyOutcome::aborted}));
  render_until_posted(kRate);
  ui.run_all();
  EXPECT_EQ(outcomes, (Outcomes{NotifyOutcome::aborted, NotifyOutcome::successful}));
}

TEST_F(MidiPlayerTest, PlayingAgainBeforeTheEndSupersedesThePlayThatWasOn) {
  ASSERT_TRUE(audio.media_player().open(tune("t.mid", 96)));
  ASSERT_TRUE(audio.media_player().play());
  peak(kBuffer);
  ASSERT_TRUE(audio.media_player().play());
  // Returns early on the superseded notice of the first play; only the wait after the queue has
  // run gets to the end of the second one.
  render_until_posted(kRate);
  ui.run_all();
  render_until_posted(kRate);
  ui.run_all();
  EXPECT_EQ(outcomes, (Outcomes{NotifyOutcome::superseded, NotifyOutcome::successful}));
}

TEST_F(MidiPlayerTest, AnEndStillQueuedWhenTheMusicIsStoppedIsNotReported) {
  ASSERT_TRUE(audio.media_player().open(tune("t.mid", 48)));
  ASSERT_TRUE(audio.media_player().play());
  ASSERT_GT(render_until_posted(kRate), 0);
  // The end is posted but its closure has not run yet. Stopping now must turn the result into an
  // abort, and the stale closure must add no second outcome.
  audio.media_player().stop();
  ui.run_all();
  EXPECT_EQ(outcomes, Outcomes{NotifyOutcome::aborted});
}

TEST_F(MidiPlayerTest, AMissingFileOrOneThatIsNoMidiFileDoesNotOpen) {
  ASSERT_TRUE(audio.media_player().open(tune("t.mid", 960)));
  ASSERT_TRUE(audio.media_player().play());
  folder.write("text.mid", "just some text");
  // A failed open still closes the tune that was open: its play is aborted, and play and stop then
  // have nothing to act on. The second failure finds nothing open, so a single abort is expected.
  EXPECT_FALSE(audio.media_player().open(folder.path() / "missing.mid"));
  EXPECT_FALSE(audio.media_player().open(folder.path() / "text.mid"));
  EXPECT_FALSE(audio.media_player().play());
  EXPECT_FALSE(audio.media_player().stop());
  peak(kRate);
  EXPECT_LT(peak(kBuffer), 1e-4f);
  ui.run_all();
  EXPECT_EQ(outcomes, Outcomes{NotifyOutcome::aborted});
}

TEST_F(MidiPlayerTest, AFolderAPipeOrADeviceIsNoTuneAndOpensAtOnce) {
  std::filesystem::path zero = folder.path() / "zero";
  if (!fakes::make_zero_device(zero)) GTEST_SKIP() << "only root may make a device";
  std::filesystem::create_directory(folder.path() / "folder.mid");
  ASSERT_TRUE(fakes::make_fifo(folder.path() / "pipe.mid"));
  std::filesystem::create_symlink(zero, folder.path() / "zero.mid");
  // Opening a pipe without a writer can block and a zero device has no end to read to, so these
  // must be refused by their kind, for the device even through a symbolic link. Each round opens a
  // good tune first, giving one abort per name.
  for (const char* name : {"folder.mid", "pipe.mid", "zero.mid"}) {
    ASSERT_TRUE(audio.media_player().open(tune("t.mid", 960))) << name;
    ASSERT_TRUE(audio.media_player().play()) << name;
    EXPECT_FALSE(audio.media_player().open(folder.path() / name)) << name;
    EXPECT_FALSE(audio.media_player().play()) << name;
  }
  ui.run_all();
  EXPECT_EQ(outcomes, Outcomes(3, NotifyOutcome::aborted));
}

TEST_F(MidiPlayerTest, AFileLargerThanTheLimitOfATuneDoesNotOpen) {
  // A tune followed by a chunk of another kind, which a reader skips, to the size given.
  auto padded = [](std::size_t size) {
    std::string bytes = midi_file(96);
    // The 8 bytes are the added chunk's name and length. The tune takes 37 bytes, so the padding
    // is size - 45; a size below 45 would wrap round, as the type is unsigned.
    std::size_t padding = size - bytes.size() - 8;
    bytes += "XPad";
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(padding >> shift);
    return bytes + std::string(padding, '\0');
  };
  // The limit is inclusive: a file of exactly that many bytes opens, one byte more does not.
  folder.write("limit.mid", padded(audio::kMaxTuneBytes));
  folder.write("over.mid", padded(audio::kMaxTuneBytes + 1));
  EXPECT_TRUE(audio.media_player().open(folder.path() / "limit.mid"));
  EXPECT_FALSE(audio.media_player().open(folder.path() / "over.mid"));
  EXPECT_FALSE(audio.media_player().play());
}

TEST_F(MidiPlayerTest, ADamagedMidiFileEndsItsPlayAsAFailure) {
  // The length 22 is given because the text holds zero bytes. The letters "junk" stand where the
  // track's length belongs, so opening succeeds and the damage only shows in the first rendered
  // buffer.
  folder.write("bad.mid", std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrkjunk", 22));
  ASSERT_TRUE(audio.media_player().open(folder.path() / "bad.mid"));
  ASSERT_TRUE(audio.media_player().play());
  EXPECT_EQ(render_until_posted(kRate), kBuffer);
  ui.run_all();
  EXPECT_EQ(outcomes, Outcomes{NotifyOutcome::failure});
}

// The synthesizer's player takes the four bytes after another chunk's length for a length
// again; a length that steps back onto itself would keep it reading for ever.
TEST_F(MidiPlayerTest, AnotherChunkWhereATrackShouldBeEndsItsPlayAsAFailure) {
  const std::string header("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
  // Byte counts are explicit because of the zero bytes. In the second case substr(14) drops the
  // tune's own header, leaving its track behind the foreign chunk. In the third the first track
  // claims 12 bytes: its 4-byte end-of-track and the 8-byte empty track header, so the search goes
  // on at XXXX.
  const std::string cases[] = {
      header + std::string("XXXX\xFF\xFF\xFF\xFF\xFF\xFF\xFC\xFF\xFF", 13),
      header + std::string("\x00XY\x00\x00\x00\x00\x04", 8) + midi_file(96).substr(14),
      // Two tracks, the first ending before the length it gives: the second is looked for
      // at the end of that length, not at the track header that follows its end-of-track.
      std::string("MThd\x00\x00\x00\x06\x00\x01\x00\x02\x00\x60MTrk\x00\x00\x00\x0C"
                  "\x00\xFF\x2F\x00MTrk\x00\x00\x00\x00XXXX\xFF\xFF\xFF\xFC",
                  42),
  };
  for (const std::string& bytes : cases) {
    // Checked before the play, which would otherwise never end.
    ASSERT_FALSE(audio::player_finds_tracks(bytes));
    folder.write("other.mid", bytes);
    ASSERT_TRUE(audio.media_player().open(folder.path() / "other.mid"));
    ASSERT_TRUE(audio.media_player().play());
    EXPECT_EQ(render_until_posted(kRate), kBuffer);
    ui.run_all();
  }
  EXPECT_EQ(outcomes, Outcomes(3, NotifyOutcome::failure));
  // A sound tune must pass the same check, or a check that refuses everything would satisfy the
  // loop above.
  EXPECT_EQ(audio::player_finds_tracks(midi_file(96)), true);
}

TEST_F(MidiPlayerTest, TheSameCallsRenderTheSameSamples) {
  // Each call builds a fresh queue and player, so no state carries over and the samples can be
  // compared exactly.
  auto render_once = [this] {
    audio_test::UiQueue other_ui;
    audio::OfflineAudio other{other_ui.poster(), kRate};
    other.media_player().open(tune("t.mid", 96));
    other.media_player().play();
    return other.render(kRate / 2);
  };
  EXPECT_EQ(render_once(), render_once());
}

TEST_F(MidiPlayerTest, ANotificationLeftOnTheUiThreadAfterThePlayerIsGoneDoesNothing) {
  {
    audio::OfflineAudio short_lived{ui.poster(), kRate};
    short_lived.media_player().set_on_notify([this](NotifyOutcome o) { outcomes.push_back(o); });
    short_lived.media_player().open(tune("t.mid", 48));
    short_lived.media_player().play();
    // One second runs well past the tune's end at 11025 frames, so its notification is queued in
    // the fixture's queue, which outlives this player.
    short_lived.render(kRate);
  }
  EXPECT_GT(ui.size(), 0u);
  ui.run_all();
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace
