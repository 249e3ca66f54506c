/*
 * Plays random presses on game sessions and measures how much of the time goes to the run
 * recorder. Each round of the outer loop opens a TimedRecorder and then a session with the same
 * seed, writes the presses and answers as lines, and finishes both when no button is reachable or
 * the click count is met. The recorder's time is added straight into the result through a
 * reference, while the total comes from one clock around all rounds.
 */
#include "bench/recording_cost.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "record/game_hashes.h"
#include "record/recorder.h"
#include "replay/session.h"
#include "toolkit/splitmix_random.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times what the recorder does.
class TimedRecorder {
 public:
  TimedRecorder(const std::filesystem::path& base, std::uint64_t seed, double& spent_ms)
      : spent_ms_(spent_ms),
        start_(Clock::now()),
        recorder_(base / "runs", header(base, seed), std::cerr) {
    spent_ms_ += ms_since(start_);
  }
  void line(const std::string& text) {
    const Clock::time_point start = Clock::now();
    recorder_.line(text);
    spent_ms_ += ms_since(start);
  }
  void finish(const std::filesystem::path& base, std::uint64_t draws) {
    const Clock::time_point start = Clock::now();
    recorder_.finish(record::file_sha256(base / "dat" / "my.dat"), draws);
    spent_ms_ += ms_since(start);
  }

 private:
  static record::RunHeader header(const std::filesystem::path& base, std::uint64_t seed) {
    return {"bench", seed, "ja", record::file_sha256(base / "dat" / "my.dat"),
            record::data_sha256(base)};
  }

  double& spent_ms_;
  // Must stay declared before recorder_: members are set up in this order, so the clock is already
  // running while header() hashes the files.
  Clock::time_point start_;
  record::Recorder recorder_;
};

}  // namespace

RecordingCost measure_recording_cost(const std::filesystem::path& base, long clicks) {
  RecordingCost cost;
  toolkit::SplitMixRandom choices(1);
  const Clock::time_point start = Clock::now();
  while (cost.clicks < clicks) {
    const std::uint64_t seed = choices.next();
    ++cost.sessions;
    TimedRecorder recorder(base, seed, cost.recording_ms);
    replay::Session session(base, seed, [](const std::string&) {}, {});
    session.start();
    for (; cost.clicks < clicks; ++cost.clicks) {
      std::vector<headless::Button*> reachable;
      for (headless::Button* b : session.buttons()) {
        if (session.reachable(*b)) reachable.push_back(b);
      }
      if (reachable.empty()) break;
      headless::Button* chosen = reachable[choices.next() % reachable.size()];
      // Drawn for every press, whether or not a question comes up, so the number of draws per
      // press stays the same; about one in three is no.
      const toolkit::Answer answer =
          choices.next() % 3 == 0 ? toolkit::Answer::no : toolkit::Answer::yes;
      recorder.line("click " + chosen->name());
      std::optional<std::size_t> unused = session.click(
          {replay::Command::Kind::click, chosen->name(), toolkit::Answer::yes, 0}, {answer});
      // An empty result does not equal zero, so an answer is recorded only when the click returns
      // a count of 0.
      if (unused == std::size_t{0})
        recorder.line(answer == toolkit::Answer::yes ? "answer yes" : "answer no");
      session.platform().tape.clear();
    }
    recorder.line("close");
    session.close(0, {toolkit::Answer::no});
    recorder.finish(base, session.draws());
  }
  cost.session_ms = ms_since(start);
  return cost;
}

}  // namespace bench
