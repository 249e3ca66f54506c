/*
 * Times the main window's blocking effects and pairs each wall time with the pauses computed for
 * it. The rows keep both numbers undivided.
 */
#include "bench/pause_ratios.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "base/sjis.h"
#include "bench/bench_setup.h"

namespace bench {

namespace {

constexpr int kTypingPause = 15;
constexpr int kMessageHold = 500;
constexpr int kFlashPauses = 11 * (10 + 10);
constexpr int kIdleBetweenRuns = 100;

// The pauses of show_msg for a text of n bytes: one step per two bytes and the empty one.
int message_pauses(std::size_t n) {
  // For example, 4 bytes give 2 + 1 = 3 steps, so 45 + 500 = 545 ms; an empty text still takes one
  // step, 515 ms.
  return static_cast<int>((n + 1) / 2 + 1) * kTypingPause + kMessageHold;
}

}  // namespace

double median_ms(const std::function<void()>& run, int rounds) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    // Idles outside the timed span, so events left by the last run are handled before the next is
    // timed.
    idle_for(kIdleBetweenRuns);
    auto start = std::chrono::steady_clock::now();
    run();
    auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  // Needs at least one round, as an empty list has no middle. With an even number this is the
  // upper of the two middle times.
  return times[times.size() / 2];
}

std::vector<PauseRatio> measure_pause_ratios(window::TForm1& form1, int rounds) {
  std::vector<PauseRatio> ratios;
  const std::string texts[] = {"", sjis::from_utf8("どう"),
                               sjis::from_utf8("スライムがあらわれた！こちらを見ている。")};
  for (const std::string& text : texts) {
    double wall = median_ms([&] { form1.show_msg(text); }, rounds);
    ratios.push_back(
        {"show_msg, " + std::to_string(text.size()) + " bytes", wall, message_pauses(text.size())});
  }
  ratios.push_back({"flash_cg", median_ms([&] { form1.flash_cg(); }, rounds), kFlashPauses});
  ratios.push_back({"flash_blue", median_ms([&] { form1.flash_blue(); }, rounds), kFlashPauses});
  ratios.push_back({"flash_black", median_ms([&] { form1.flash_black(); }, rounds), kFlashPauses});
  return ratios;
}

}  // namespace bench
