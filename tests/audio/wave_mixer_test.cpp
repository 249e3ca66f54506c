/*
 * Plays wave files through the mixer of an offline audio object and compares the rendered samples
 * with the ones written. Most effects are mono at the output rate, so no conversion blurs them and
 * exact equality can be asked for. Expected output is put together from the effects' own samples
 * and the silence that fills the last buffer. Tests of refused files finish by playing a good
 * effect, to show that the mixer still works. One test calls the function that trims chunk lengths
 * directly, without a mixer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/offline_audio.h"
#include "audio/sound_files.h"
#include "audio/ui_queue.h"
#include "audio/wave_file.h"
#include "fakes/temp_folder.h"

namespace {

using audio_test::ramp;
using audio_test::wave_file;
using Wave = toolkit::WaveMix::Wave;

constexpr int kRate = 44100;
constexpr int kBuffer = 128;  // frames; effects in these tests end inside a buffer
// Where the data chunk's length stands in the files that wave_file writes.
constexpr std::size_t kDataSizeAt = 40;

class WaveMixerTest : public ::testing::Test {
 protected:
  // The 3 is not a count of usable channels: the tests play on channels 0 and 1, and one of them
  // expects channel 2 to be refused.
  WaveMixerTest() { audio.wave_mix().open_channels(3); }

  // Writes a 16-bit mono effect at the output rate and opens it.
  Wave open_effect(const std::string& name, const std::vector<int>& samples) {
    folder.write(name, wave_file(kRate, 1, 16, samples));
    return audio.wave_mix().open(folder.path() / name);
  }

  // Renders buffer after buffer and keeps the left channel, checking that the right one
  // carries the same mono samples.
  std::vector<float> render_left(int frames) {
    std::vector<float> left;
    // Rounds up to whole buffers, so the result is longer than asked unless frames is a multiple
    // of 128.
    for (int done = 0; done < frames; done += kBuffer) {
      std::vector<float> buffer = audio.render(kBuffer);
      for (std::size_t i = 0; i < buffer.size(); i += 2) {
        EXPECT_EQ(buffer[i], buffer[i + 1]);
        left.push_back(buffer[i]);
      }
    }
    return left;
  }

  static std::vector<float> as_floats(const std::vector<int>& samples16) {
    std::vector<float> out;
    // Dividing by a power of two is exact for 16-bit values in a float, which is why results can
    // be compared without a tolerance. -32768 becomes -1, while 32767 stays just below 1.
    for (int sample : samples16) out.push_back(static_cast<float>(sample) / 32768.f);
    return out;
  }

  static std::vector<float> silence(std::size_t frames) { return std::vector<float>(frames); }

  static std::vector<float> joined(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  }

  fakes::TempFolder folder;
  // The audio object posts through a pointer to this queue, so the queue must be built first and
  // destroyed last.
  audio_test::UiQueue ui;
  audio::OfflineAudio audio{ui.poster(), kRate};
};

TEST_F(WaveMixerTest, EffectsQueuedOnOneChannelPlayBackToBackInCallOrder) {
  std::vector<int> first = ramp(300, 1000, 7);
  std::vector<int> second = ramp(200, -2000, -5);
  std::vector<int> third = ramp(50, 9000, 1);
  Wave a = open_effect("a.wav", first);
  Wave b = open_effect("b.wav", second);
  Wave c = open_effect("c.wav", third);
  // Played in another order than opened, so the order of the play calls has to decide. The joins
  // at frames 200 and 500 fall inside buffers, and 550 of the 640 frames sound.
  ASSERT_TRUE(audio.wave_mix().play(0, b));
  ASSERT_TRUE(audio.wave_mix().play(0, a));
  ASSERT_TRUE(audio.wave_mix().play(0, c));
  std::vector<float> left = render_left(5 * kBuffer);
  EXPECT_EQ(left, joined({as_floats(second), as_floats(first), as_floats(third),
                          silence(5 * kBuffer - 550)}));
}

TEST_F(WaveMixerTest, AnEffectQueuedWhileAnotherPlaysStartsRightAfterIt) {
  Wave a = open_effect("a.wav", ramp(200, 100, 3));
  Wave b = open_effect("b.wav", ramp(100, -100, -3));
  audio.wave_mix().play(0, a);
  // Stops 128 frames into the 200 of the first effect. The second is queued now and must start at
  // frame 72 of the next buffer, without a gap; 384 frames rendered less 300 sounding leave the 84
  // silent ones.
  std::vector<float> head = render_left(kBuffer);
  audio.wave_mix().play(0, b);
  std::vector<float> tail = render_left(2 * kBuffer);
  EXPECT_EQ(joined({head, tail}),
            joined({as_floats(ramp(200, 100, 3)), as_floats(ramp(100, -100, -3)), silence(84)}));
}

TEST_F(WaveMixerTest, EightAndSixteenBitFilesBothPlayAsTheyWereWritten) {
  struct Case {
    int bits;
    std::vector<int> samples;
    std::vector<float> expected;
  };
  // 8-bit samples are unsigned around 128, so 192 gives (192 - 128) / 128 = 0.5; 16-bit samples
  // are signed and divided by 32768.
  const std::vector<Case> cases = {
      {8, {128, 255, 0, 192, 64}, {0.f, 127.f / 128, -1.f, 0.5f, -0.5f}},
      {16, {0, 32767, -32768, 16384, -16384}, {0.f, 32767.f / 32768, -1.f, 0.5f, -0.5f}},
  };
  for (const Case& c : cases) {
    folder.write("e.wav", wave_file(kRate, 1, c.bits, c.samples));
    Wave wave = audio.wave_mix().open(folder.path() / "e.wav");
    ASSERT_NE(wave, 0u) << c.bits;
    audio.wave_mix().play(0, wave);
    std::vector<float> left = render_left(kBuffer);
    EXPECT_EQ(std::vector<float>(left.begin(), left.begin() + 5), c.expected) << c.bits;
    EXPECT_EQ(std::vector<float>(left.begin() + 5, left.end()), silence(kBuffer - 5)) << c.bits;
  }
}

// Effects on two channels add up; where the sum passes full scale it stays at full scale,
// on either side, and where it does not it is the exact sum.
TEST_F(WaveMixerTest, LoudEffectsTogetherStopAtFullScale) {
  // In fractions of full scale the first pair is 0.75 + 0.5 = 1.25, held at 1, and the third is
  // 0.25 + 0.25 = 0.5, left alone. The last two pairs reach almost 2 and exactly -2.
  Wave a = open_effect("a.wav", {24576, -24576, 8192, 32767, -32768});
  Wave b = open_effect("b.wav", {16384, -16384, 8192, 32767, -32768});
  audio.wave_mix().play(0, a);
  audio.wave_mix().play(1, b);
  std::vector<float> left = render_left(kBuffer);
  EXPECT_EQ(std::vector<float>(left.begin(), left.begin() + 5),
            (std::vector<float>{1.f, -1.f, 0.5f, 1.f, -1.f}));
  EXPECT_EQ(std::vector<float>(left.begin() + 5, left.end()), silence(kBuffer - 5));
}

TEST_F(WaveMixerTest, StereoFilesAtOtherRatesAreConvertedToTheOutput) {
  std::vector<int> stereo;
  for (int k = 0; k < 2205; ++k) {  // 0.1 s at 22050 Hz: left loud, right silent
    stereo.push_back(20000);
    stereo.push_back(0);
  }
  folder.write("s.wav", wave_file(22050, 2, 16, stereo));
  audio.wave_mix().play(0, audio.wave_mix().open(folder.path() / "s.wav"));
  std::vector<float> out;
  for (int done = 0; done < kRate / 5; done += kBuffer) {
    std::vector<float> buffer = audio.render(kBuffer);
    out.insert(out.end(), buffer.begin(), buffer.end());
  }
  int loud_frames = 0;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    // The left samples stand at 20000 / 32768, about 0.61, so 0.3 is roughly half height and
    // counts the length even if conversion rounds off the edges. 2205 frames at 22050 Hz become
    // 4410 at 44100 Hz, give or take 20.
    if (out[i] > 0.3f) ++loud_frames;
    EXPECT_NEAR(out[i + 1], 0.f, 0.01f);
  }
  EXPECT_NEAR(loud_frames, 4410, 20);
}

TEST_F(WaveMixerTest, MissingOrDamagedFilesOpenNothingAndTheNextEffectStillPlays) {
  const std::vector<std::string> damaged = {
      "",
      "not a wave file at all",
      "RIFF\x10\x00\x00\x00WAVEjunkjunkjunk",
      wave_file(kRate, 1, 16, ramp(10, 0, 1)).substr(0, 30),
  };
  for (const std::string& bytes : damaged) {
    folder.write("bad.wav", bytes);
    Wave wave = audio.wave_mix().open(folder.path() / "bad.wav");
    EXPECT_EQ(wave, 0u);
    // The 0 that a failed open returns must be refused by play as well, so callers may pass it on
    // unchecked.
    EXPECT_FALSE(audio.wave_mix().play(0, wave));
  }
  EXPECT_EQ(audio.wave_mix().open(folder.path() / "missing.wav"), 0u);
  EXPECT_EQ(render_left(kBuffer), silence(kBuffer));
  audio.wave_mix().play(0, open_effect("good.wav", ramp(20, 500, 1)));
  EXPECT_EQ(render_left(kBuffer), joined({as_floats(ramp(20, 500, 1)), silence(kBuffer - 20)}));
}

TEST_F(WaveMixerTest, WavesOfOtherFormatsThanEightOrSixteenBitPcmOpenNothing) {
  // A wave written with another format tag in its format chunk.
  auto tagged = [](int tag, int bits, const std::vector<int>& samples) {
    std::string bytes = wave_file(kRate, 1, bits, samples);
    // Offset 20 is the low byte of the format tag, after 12 bytes of file header and 8 of chunk
    // header. The high byte stays zero, so the tag must fit in one byte.
    bytes[20] = static_cast<char>(tag);
    return bytes;
  };
  // The 32-bit and 24-bit entries keep the PCM tag 1 and must be refused for their width alone;
  // the two 8-bit entries have an accepted width and must be refused for their tag.
  const std::pair<const char*, std::string> others[] = {
      {"float", tagged(3, 32, {0x3F000000, 0x3F000000})},
      {"32-bit", tagged(1, 32, {0x40000000, 0x40000000})},
      {"24-bit", tagged(1, 24, {0x400000, 0x400000})},
      {"mu-law", tagged(7, 8, {0x10, 0x20})},
      {"a-law", tagged(6, 8, {0x10, 0x20})},
  };
  for (const auto& [name, bytes] : others) {
    folder.write("other.wav", bytes);
    EXPECT_EQ(audio.wave_mix().open(folder.path() / "other.wav"), 0u) << name;
  }
  audio.wave_mix().play(0, open_effect("good.wav", ramp(20, 500, 1)));
  EXPECT_EQ(render_left(kBuffer), joined({as_floats(ramp(20, 500, 1)), silence(kBuffer - 20)}));
}

TEST_F(WaveMixerTest, WavesFarLongerThanAnyEffectOrTooLargeToConvertOpenNothing) {
  struct Case {
    const char* what;
    int rate;
    int frames;  // 8-bit mono
  };
  // One byte is one frame here, so frames / rate is the length in seconds. The first three are too
  // long, the shortest at 88000 / 8000 = 11 s, while the 9 s file below must open. The last is
  // short enough in time and must be refused for its size.
  const Case refused[] = {
      {"200 KB at 1 Hz", 1, 200000},
      {"20 KB at 1 Hz", 1, 20000},
      {"11 s at 8 kHz", 8000, 88000},
      {"5 MB in 1.25 s at 4 MHz", 4000000, 5000000},
  };
  for (const Case& c : refused) {
    folder.write("long.wav", wave_file(c.rate, 1, 8, std::vector<int>(c.frames, 200)));
    EXPECT_EQ(audio.wave_mix().open(folder.path() / "long.wav"), 0u) << c.what;
  }
  folder.write("nine.wav", wave_file(8000, 1, 8, std::vector<int>(72000, 200)));
  EXPECT_NE(audio.wave_mix().open(folder.path() / "nine.wav"), 0u) << "9 s at 8 kHz";
  audio.wave_mix().play(0, open_effect("good.wav", ramp(20, 500, 1)));
  EXPECT_EQ(render_left(kBuffer), joined({as_floats(ramp(20, 500, 1)), silence(kBuffer - 20)}));
}

TEST_F(WaveMixerTest, AWaveTooShortForOneFrameAtTheOutputsRateOpensAndPlaysAsSilence) {
  // Six stereo frames at 1.1 MHz last less than one frame at 44.1 kHz.
  folder.write("short.wav", wave_file(1125357, 2, 16, ramp(12, 1000, 1000)));
  // 6 / 1125357 s is about 0.24 of an output frame, so nothing is left to play. The wave must
  // still count as open, and its empty play must not hold up the next effect on the channel.
  Wave wave = audio.wave_mix().open(folder.path() / "short.wav");
  ASSERT_NE(wave, 0u);
  EXPECT_TRUE(audio.wave_mix().play(0, wave));
  EXPECT_EQ(render_left(kBuffer), silence(kBuffer));
  audio.wave_mix().play(0, open_effect("good.wav", ramp(20, 500, 1)));
  EXPECT_EQ(render_left(kBuffer), joined({as_floats(ramp(20, 500, 1)), silence(kBuffer - 20)}));
}

TEST_F(WaveMixerTest, AWaveWhoseDataChunkClaimsMoreThanTheFileHoldsPlaysWhatItHolds) {
  std::string bytes = wave_file(kRate, 1, 16, ramp(20, 500, 1));
  // Read low byte first this claims 0xFFFFFFF0 bytes, while the file holds 40, the 20 samples that
  // are expected to sound.
  bytes.replace(kDataSizeAt, 4, "\xF0\xFF\xFF\xFF");
  folder.write("cut.wav", bytes);
  audio.wave_mix().play(0, audio.wave_mix().open(folder.path() / "cut.wav"));
  EXPECT_EQ(render_left(kBuffer), joined({as_floats(ramp(20, 500, 1)), silence(kBuffer - 20)}));
}

// SDL allocates the length a chunk claims: the wave is given to it with every chunk cut to the
// bytes that follow it.
TEST(WaveFile, ChunksClaimingMoreBytesThanTheFileHoldsAreCutToThem) {
  const std::string wave = wave_file(kRate, 1, 8, {1, 2, 3, 4, 5, 6, 7});  // 7 data bytes
  auto with_size = [](std::string bytes, std::size_t at, const char* size) {
    // The length 4 is passed because most of these sizes contain zero bytes, at which a plain C
    // string would end.
    return bytes.replace(at, 4, size, 4);
  };
  const std::string list("LIST\x04\x00\x00\x00INFO", 12);
  const struct {
    const char* what;
    std::string bytes;
    // Only chunk lengths are expected to change. The length in the RIFF header stays as it came,
    // even in the format case, where it still says 43 for a file of 36 bytes.
    std::string fitted;
  } cases[] = {
      {"whole", wave, wave},
      {"data of 4 GB", with_size(wave, kDataSizeAt, "\xFF\xFF\xFF\xFF"),
       with_size(wave, kDataSizeAt, "\x07\x00\x00\x00")},
      {"data one byte long", with_size(wave, kDataSizeAt, "\x08\x00\x00\x00"), wave},
      {"last chunk of 2 GB", wave + '\0' + with_size(list, 4, "\x00\x00\x00\x80"),
       wave + '\0' + list},
      {"format of 2 GB", with_size(wave.substr(0, 36), 16, "\x00\x00\x00\x80"), wave.substr(0, 36)},
  };
  // Seven data bytes are an odd number, so the case with a LIST chunk puts a zero byte before it,
  // as chunks start at even offsets. Its length is then cut to the 4 bytes of "INFO".
  for (const auto& c : cases) {
    std::optional<std::string> fitted = audio::fitted_pcm_wave(c.bytes);
    ASSERT_TRUE(fitted.has_value()) << c.what;
    EXPECT_EQ(*fitted, c.fitted) << c.what;
  }
  // Thirty bytes leave 10 of the 16 in the format chunk, too few to describe the samples, so there
  // is no result instead of a trimmed one.
  EXPECT_FALSE(audio::fitted_pcm_wave(wave.substr(0, 30)).has_value()) << "format cut short";
}

TEST_F(WaveMixerTest, ReleasingAQueuedWaveTakesItOutOfTheQueue) {
  Wave a = open_effect("a.wav", ramp(150, 100, 1));
  Wave b = open_effect("b.wav", ramp(150, 300, 1));
  Wave c = open_effect("c.wav", ramp(150, 600, 1));
  for (Wave wave : {a, b, c}) audio.wave_mix().play(0, wave);
  std::vector<float> head = render_left(kBuffer);
  // The first effect still has 22 frames to play. Those must go on undisturbed and lead straight
  // into the third effect: 300 sounding frames of 512 leave 212 silent.
  audio.wave_mix().release(b);
  EXPECT_FALSE(audio.wave_mix().play(0, b));
  std::vector<float> tail = render_left(3 * kBuffer);
  EXPECT_EQ(joined({head, tail}),
            joined({as_floats(ramp(150, 100, 1)), as_floats(ramp(150, 600, 1)), silence(212)}));
}

TEST_F(WaveMixerTest, OnlyOpenChannelsPlayAndClosingSilencesThem) {
  Wave a = open_effect("a.wav", ramp(300, 1, 1));
  EXPECT_FALSE(audio.wave_mix().play(2, a));
  EXPECT_FALSE(audio.wave_mix().play(8, a));
  EXPECT_FALSE(audio.wave_mix().play(-1, a));
  EXPECT_TRUE(audio.wave_mix().play(1, a));
  // The effect accepted on channel 1 has not been rendered yet, so closing must also drop what is
  // queued, and channel 0 must refuse from now on.
  audio.wave_mix().close();
  EXPECT_FALSE(audio.wave_mix().play(0, a));
  EXPECT_EQ(render_left(kBuffer), silence(kBuffer));
}

}  // namespace
