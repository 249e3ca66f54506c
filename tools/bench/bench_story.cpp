/*
 * Measures the story window's zoom, typing and staff roll against the pauses expected of them. The
 * chapter and its background are written before the chapter is opened. The zoom and the typing
 * block, so median_ms can time them directly, while the roll advances on a timer and is watched
 * from an event loop until that timer stops.
 */
#include "bench/bench_story.h"

#include <chrono>

#include "base/sjis.h"
#include "bench/bench_setup.h"
#include "datagen/bmp_file.h"

namespace bench {

namespace {

constexpr int kZoomPauses = 6 * 100;
constexpr int kTypingPause = 15;
constexpr int kRollTick = 100;
constexpr int kStaffLines = 4;

// A 60 x 50 background of coloured stripes.
std::string background_bmp() {
  datagen::Image image{60, 50, {}};
  for (int y = 0; y < image.height; ++y) {
    // Pixels with the same x + y share a colour, so the stripes are diagonal. The factor is 0 to
    // 4, and the largest value, 0x80C100, still fits in 24 bits.
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(0x203040u * ((x + y) % 5));
  }
  return datagen::bmp_file(image);
}

// A text of 82 bytes, near the 90 that a text of the game's data may hold.
std::string long_text() {
  return sjis::from_utf8(
      "ゾエル、道のいちばん先にはザンドリアの鐘があるんだ。鳴らせば願いがかなうんだって！");
}

int typing_pauses(std::size_t bytes) {
  // One step per two bytes, rounded up, and one more: 82 bytes give 41 + 1 = 42 steps, or 630 ms.
  return static_cast<int>((bytes + 1) / 2 + 1) * kTypingPause;
}

// From "OK" on the last text to the roll's stop at the line "end".
PauseRatio whole_roll(game::Application& app) {
  for (int i = 0; i < kStaffLines; ++i) app.game().staff.set(i, sjis::from_utf8("スタッフ"));
  app.game().staff.set(kStaffLines, "end");
  story::TForm2& form2 = app.form2();
  form2.ok_bClick();
  auto start = std::chrono::steady_clock::now();
  while (form2.Timer1.enabled()) idle_for(1);
  auto end = std::chrono::steady_clock::now();
  // The expected time comes from the ticks really counted, not from the number of staff lines.
  return {"staff roll, " + std::to_string(form2.roll_tick) + " ticks",
          std::chrono::duration<double, std::milli>(end - start).count(),
          form2.roll_tick * kRollTick};
}

}  // namespace

std::vector<PauseRatio> measure_story_ratios(game::Application& app,
                                             const std::filesystem::path& base, int rounds) {
  write_file(base / "cg" / "bench_bg.bmp", background_bmp());
  write_file(base / "dat" / "story1.dat", sjis::from_utf8("\r\nはじめ\r\nclear\r\n\r\n"));
  app.form1().open_story(1);
  story::TForm2& form2 = app.form2();
  std::string text = long_text();
  std::vector<PauseRatio> ratios;
  std::string median = ", median of " + std::to_string(rounds);
  ratios.push_back({"story zoom" + median,
                    median_ms([&] { form2.show_bg(sjis::from_utf8("bench_bg.bmp")); }, rounds),
                    kZoomPauses});
  ratios.push_back({"story typing, " + std::to_string(text.size()) + " bytes" + median,
                    median_ms([&] { form2.type_text(text); }, rounds), typing_pauses(text.size())});
  ratios.push_back(whole_roll(app));
  return ratios;
}

}  // namespace bench
