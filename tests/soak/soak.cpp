// zandoria_soak [--seed N] [--clicks N] [--data FOLDER]
// Plays the game on the in-memory toolkit with random clicks and answers, from the shipped save
// and from edited saves with values out of every range, and checks after every click what a
// player may press, the battle flag and the walking buttons (soak/button_rules.h). Sessions
// close (and so save) now and then; the next one starts from what the last one saved.
//
// Each session is recorded as the game records one, a run file in runs/ of its folder, and
// zandoria-replay --run must verify it on a copy of the session's start.
// On a failed check it prints what failed and the session's clicks, and keeps its folder so that
// zandoria-replay plays the session again. Built with the sanitizers, any read or write out of
// bounds ends it at once; the folder and the script written so far stay for the replay too.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "record/game_hashes.h"
#include "record/recorder.h"
#include "replay/arguments.h"
#include "replay/run_command.h"
#include "replay/session.h"
#include "soak/button_rules.h"
#include "soak/odd_saves.h"
#include "state/save_file.h"
#include "toolkit/splitmix_random.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::uint64_t seed = 1;
  long clicks = 5000;
  fs::path data = ZANDORIA_SOAK_DATA;
};

// One close in this many clicks, on average; a session also closes when nothing can be pressed.
constexpr std::uint64_t kCloseOdds = 500;
// Forward steps and the sword come more often than the rest, so that the road is walked far.
const std::map<std::string, int> kWeights = {{"go_b", 3}, {"ken_b", 2}, {"BitBtn2", 3}};
// A click opens at most one confirmation; more answers than that are passed over.
constexpr int kAnswersPerClick = 2;

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--seed") {
      auto seed = replay::parse_seed(value);
      if (!seed) return std::nullopt;
      o.seed = *seed;
    } else if (flag == "--clicks") {
      auto clicks = replay::parse_seed(value);
      if (!clicks || *clicks == 0 || *clicks > 1000000000) return std::nullopt;
      o.clicks = static_cast<long>(*clicks);
    } else if (flag == "--data") {
      o.data = value;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0) return std::nullopt;
  return o;
}

std::string read_bytes(const fs::path& file) {
  std::string bytes;
  base::read_file(file, bytes);
  return bytes;
}

// A game folder whose data are those of the build, linked, and whose save is its own. The build
// folder's own player's files (its save and backup, its lock, its recorded sessions, there once
// the build folder's game has been played) stay out: a linked lock would keep the folder taken.
void make_game_folder(const fs::path& folder, const fs::path& data, const std::string& save) {
  fs::create_directories(folder / "dat");
  for (const auto& entry : fs::directory_iterator(data / "dat")) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.starts_with("my.dat") || name.starts_with(".")) continue;
    fs::create_symlink(entry.path(), folder / "dat" / entry.path().filename());
  }
  fs::create_symlink(data / "cg", folder / "cg");
  std::ofstream(folder / "dat" / "my.dat", std::ios::binary) << save;
}

struct Figures {
  std::map<std::string, long> clicks_by_state;
  std::map<std::string, long> chapters;
  long sessions = 0;
  long questions = 0;
  double playing_ms = 0;    // the sessions, recording included, their checks by the replay not
  double recording_ms = 0;  // what the recorder took of that
};

class Soak {
 public:
  Soak(const Options& options, fs::path work)
      : options_(options), work_(std::move(work)), choices_(options.seed) {}

  // Plays the sessions of one save until its share of the clicks is spent; false after a
  // failure, which has been printed.
  bool play(const soak::OddSave& save, long clicks) {
    state::tmy my;
    std::string shipped = read_bytes(options_.data / "new_game" / "my.dat");
    if (!state::read_save(shipped, my).whole) {
      std::cerr << "soak: no shipped save in " << (options_.data / "new_game").string() << "\n";
      return false;
    }
    save.edit(my);
    std::string bytes = state::write_save(my);
    save_name_ = save.name;
    session_ = 0;
    for (long done = 0; done < clicks;) {
      fs::remove_all(work_ / "start");
      fs::remove_all(work_ / "run");
      make_game_folder(work_ / "start", options_.data, bytes);
      make_game_folder(work_ / "run", options_.data, bytes);
      std::optional<long> played = play_session(clicks - done);
      if (!played) return false;
      done += *played;
      bytes = read_bytes(work_ / "run" / "dat" / "my.dat");
      ++session_;
    }
    return true;
  }

  const Figures& figures() const { return figures_; }

 private:
  // One run of the game from start/'s save: clicks until a close; the clicks made, or nothing
  // after a failure.
  std::optional<long> play_session(long most) {
    std::uint64_t seed = choices_.next();
    script_.open(work_ / "script.txt", std::ios::trunc);
    script_ << "# zandoria_soak --seed " << options_.seed << ": save '" << save_name_
            << "', session " << session_ << "\n# cp -r " << (work_ / "start").string()
            << " COPY && zandoria-replay COPY --seed " << seed << " "
            << (work_ / "script.txt").string() << "\n";
    script_.flush();
    seed_ = seed;
    line_ = 2;
    soak::Memory memory;
    std::string trouble;
    auto out = [&](const std::string& line) {
      if (line.starts_with("story ")) {
        ++figures_.chapters[line];
        if (line == "story 7") memory.final_chapter = true;
      }
      if ((line.starts_with("error ") || line.starts_with("message ")) && trouble.empty()) {
        trouble = "a box the game should not show: " + line;
      }
    };
    const Clock::time_point session_start = Clock::now();
    record::Recorder recorder(
        work_ / "runs",
        {ZANDORIA_VERSION, seed, "ja", record::file_sha256(work_ / "start" / "dat" / "my.dat"),
         record::data_sha256(work_ / "start")},
        std::cerr);
    figures_.recording_ms += ms_since(session_start);
    replay::Session session(work_ / "run", seed, out, {});
    session.start();
    ++figures_.sessions;
    if (!trouble.empty()) return fail(trouble);
    long clicks = 0;
    while (clicks < most) {
      soak::State state = soak::state_of(session);
      std::vector<headless::Button*> reachable;
      int total = 0;
      for (headless::Button* b : session.buttons()) {
        if (!session.reachable(*b)) continue;
        reachable.push_back(b);
        total += weight(b->name());
      }
      if (reachable.empty() || choices_.next() % kCloseOdds == 0) break;
      headless::Button* chosen = pick(reachable, total);
      std::vector<toolkit::Answer> answers;
      for (int i = 0; i < kAnswersPerClick; ++i) {
        answers.push_back(choices_.next() % 3 == 0 ? toolkit::Answer::no : toolkit::Answer::yes);
      }
      std::int32_t job_levels = soak::job_levels_1_to_12(session.app().game().my);
      bool box_was_open = session.app().form1().job_box.visible();
      std::size_t asked = session.platform().ui.questions().size();

      // Written before the click, so that the script is whole even when the click never ends;
      // a replay passes over the answers no question took, as this run does.
      int line = line_ + 1;
      write("click " + chosen->name());
      for (toolkit::Answer a : answers) {
        write(a == toolkit::Answer::yes ? "answer yes" : "answer no");
      }
      timed([&] { recorder.line("click " + chosen->name()); });
      std::optional<std::size_t> unused = session.click(
          {replay::Command::Kind::click, chosen->name(), toolkit::Answer::yes, line}, answers);
      timed([&] { record_answers(recorder, answers, unused.value_or(answers.size())); });
      figures_.questions += static_cast<long>(session.platform().ui.questions().size() - asked);
      ++figures_.clicks_by_state[soak::name_of(state)];
      ++clicks;
      session.platform().tape.clear();
      if (!box_was_open && session.app().form1().job_box.visible()) {
        memory.job_levels_at_opening = job_levels;
        const state::tmy& my = session.app().game().my;
        memory.land_at_opening = my.land.get(my.dist);
      }
      if (!trouble.empty()) return fail(trouble);
      if (auto wrong = soak::check(session, memory)) return fail(*wrong);
    }
    write("close");
    timed([&] { recorder.line("close"); });
    const std::vector<toolkit::Answer> close_answers = {toolkit::Answer::yes, toolkit::Answer::yes};
    const std::size_t unused = session.close(line_, close_answers);
    timed([&] {
      record_answers(recorder, close_answers, unused);
      recorder.finish(record::file_sha256(work_ / "run" / "dat" / "my.dat"), session.draws());
    });
    figures_.playing_ms += ms_since(session_start);
    if (!trouble.empty()) return fail(trouble);
    script_.close();
    if (!session.platform().ui.window("Form1").closed() ||
        read_bytes(work_ / "run" / "dat" / "my.dat") !=
            state::write_save(session.app().game().my)) {
      return fail("the close did not save the record");
    }
    if (std::optional<std::string> wrong = unverified(recorder.file())) return fail(*wrong);
    return clicks;
  }

  using Clock = std::chrono::steady_clock;
  static double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  // Runs what the recorder does, counting its time.
  void timed(const std::function<void()>& recording) {
    const Clock::time_point start = Clock::now();
    recording();
    figures_.recording_ms += ms_since(start);
  }

  // The answers a question took, as the game records them.
  static void record_answers(record::Recorder& recorder,
                             const std::vector<toolkit::Answer>& answers, std::size_t unused) {
    for (std::size_t i = 0; i + unused < answers.size(); ++i) {
      recorder.line(answers[i] == toolkit::Answer::yes ? "answer yes" : "answer no");
    }
  }

  // Why the session's run file does not replay to "run verified" on a copy of its start; nothing
  // when it does.
  std::optional<std::string> unverified(const fs::path& run_file) {
    fs::remove_all(work_ / "check");
    fs::copy(work_ / "start", work_ / "check",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    std::ostringstream transcript, errors;
    if (replay::run_command(run_file, work_ / "check", transcript, errors) == 0)
      return std::nullopt;
    const std::string out = transcript.str();
    const std::size_t last = out.rfind('\n', out.size() - 2);
    return "its run file " + run_file.string() + " did not verify: " + errors.str() +
           out.substr(last == std::string::npos ? 0 : last + 1);
  }

  int weight(const std::string& name) const {
    auto found = kWeights.find(name);
    return found == kWeights.end() ? 1 : found->second;
  }

  headless::Button* pick(const std::vector<headless::Button*>& buttons, int total) {
    int r = static_cast<int>(choices_.next() % static_cast<std::uint64_t>(total));
    for (headless::Button* b : buttons) {
      r -= weight(b->name());
      if (r < 0) return b;
    }
    return buttons.back();
  }

  void write(const std::string& command) {
    script_ << command << "\n";
    script_.flush();
    ++line_;
  }

  std::nullopt_t fail(const std::string& what) {
    script_.close();
    std::cout << "soak: FAILED in session " << session_ << " of save '" << save_name_
              << "' (game seed " << seed_ << ", soak seed " << options_.seed << "): " << what
              << "\n"
              << "soak: the clicks that led there, in " << (work_ / "script.txt").string() << ":\n";
    std::ifstream in(work_ / "script.txt");
    std::cout << in.rdbuf() << std::flush;
    return std::nullopt;
  }

  Options options_;
  fs::path work_;
  toolkit::SplitMixRandom choices_;
  Figures figures_;
  std::string save_name_;
  long session_ = 0;
  std::uint64_t seed_ = 0;
  std::ofstream script_;
  int line_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::cerr << "usage: zandoria_soak [--seed N] [--clicks N] [--data FOLDER]\n";
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "zandoria-soak-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "soak: cannot make a folder in " << fs::temp_directory_path().string() << "\n";
    return 2;
  }
  const fs::path work = pattern;
  std::cout << "soak: seed " << options->seed << ", " << options->clicks << " clicks; folder "
            << work.string() << " (kept on a failure)" << std::endl;

  Soak soak(*options, work);
  const auto& saves = soak::odd_saves();
  const long share = options->clicks / static_cast<long>(saves.size());
  for (std::size_t i = 0; i < saves.size(); ++i) {
    long clicks =
        share + (static_cast<long>(i) < options->clicks % static_cast<long>(saves.size()));
    if (!soak.play(saves[i], clicks)) return 1;
  }
  const Figures& f = soak.figures();
  std::ostringstream summary;
  summary << "soak: " << options->clicks << " clicks in " << f.sessions << " sessions from "
          << saves.size() << " saves, " << f.questions << " questions answered; clicks by state:";
  for (const auto& [state, n] : f.clicks_by_state) summary << " " << state << " " << n << ",";
  summary << " chapters opened:";
  for (const auto& [chapter, n] : f.chapters) summary << " " << chapter.substr(6) << "×" << n;
  summary << "; recording took " << static_cast<long>(f.recording_ms) << " ms of the sessions' "
          << static_cast<long>(f.playing_ms) << " ms ("
          << (f.playing_ms > 0 ? 100 * f.recording_ms / f.playing_ms : 0) << " %)";
  std::cout << summary.str() << "\n";
  fs::remove_all(work);
  return 0;
}
