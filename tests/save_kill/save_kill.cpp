// zandoria_save_kill [--kills N] [--seed N] [--in-place [--no-backup]]
// Runs the game's own save (state::GameFiles, as a close of the window runs it) in a child
// process, one run of the game per child: the start's load, then the save of a new record. The
// child is killed with SIGKILL after a delay drawn from the seed, somewhere between the end of
// its load and the end of its save. After every kill:
// - my.dat holds, byte for byte, the record before this run or the new one; with --in-place,
//   where the folder takes no new files and both files are rewritten in place, it may hold
//   neither only while my.dat.bak holds the record the run started from, whole; with
//   --no-backup as well, where no my.dat.bak is there or can be made, the save in place goes on
//   only as the player agrees, and my.dat may be cut;
// - the next start loads the old or the new record, and leaves no temporary file behind; a cut
//   my.dat with no backup beside it is loaded with an error box, never silently;
// - a child that was not killed in time saved everything (agreeing, where the folder takes no
//   new files, to save over a my.dat that a kill before cut and that cannot be kept aside, or
//   over one with no backup beside it).
// The verdict does not depend on where the kills land; the figures printed at the end say where
// they did. Run as root, --in-place runs the children as another user, for whom the folder is
// not writable and the files are.

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/sjis.h"
#include "fakes/other_user.h"
#include "fakes/temp_folder.h"
#include "headless/tape.h"
#include "headless/ui.h"
#include "replay/arguments.h"
#include "state/game_files.h"
#include "state/save_file.h"
#include "toolkit/splitmix_random.h"
#include "window/game_file_boxes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  long kills = 200;
  std::uint64_t seed = 1;
  bool in_place = false;
  bool backup = true;  // my.dat.bak is there from the start
};

// The files the game keeps in its save's folder and beside it; anything else found there after
// a start is a leftover.
const std::set<std::string> kDatFiles = {"my.dat", "my.dat.bak", "name.dat", "staff.dat",
                                         "job.dat"};
const std::set<std::string> kFolderFiles = {"dat", "投稿.txt"};
// The delays reach as far as the middle one of the saves measured, so that some end first.
constexpr double kDelayReach = 1.0;
constexpr int kMeasuredSaves = 5;

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (flag == "--in-place") {
      o.in_place = true;
      continue;
    }
    if (flag == "--no-backup") {
      o.backup = false;
      continue;
    }
    if (i + 1 == argc) return std::nullopt;
    std::optional<std::uint64_t> n = replay::parse_seed(argv[++i]);
    if (!n) return std::nullopt;
    if (flag == "--kills" && *n > 0 && *n <= 1000000) {
      o.kills = static_cast<long>(*n);
    } else if (flag == "--seed") {
      o.seed = *n;
    } else {
      return std::nullopt;
    }
  }
  if (!o.backup && !o.in_place) return std::nullopt;
  return o;
}

// The record the n-th run saves: each differs from the one before, and their lengths differ too.
state::tmy record(long n) {
  state::tmy my;
  state::new_game(my);
  my.name = sjis::lit("ゾエル") + std::string(static_cast<std::size_t>(n % 7), 'x');
  my.gold = static_cast<std::int32_t>(n * 37);
  my.dist = static_cast<std::int32_t>(1 + n % 99);
  my.point = static_cast<std::int32_t>(n * 1000003 % 999999999);
  my.wins = static_cast<std::int32_t>(n % 13);
  my.land.set(my.dist, state::owned);
  return my;
}

std::string bytes_of(const fs::path& file) {
  std::string bytes;
  if (!base::read_file(file, bytes).ok) return "(unreadable)";
  return bytes;
}

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::string leftovers(const fs::path& folder, const std::set<std::string>& expected) {
  std::string out;
  for (const std::string& name : names_in(folder)) {
    if (!expected.count(name)) out += " " + name;
  }
  return out;
}

void pause_for(std::chrono::nanoseconds delay) {
  timespec t{static_cast<time_t>(delay.count() / 1000000000),
             static_cast<long>(delay.count() % 1000000000)};
  while (::nanosleep(&t, &t) != 0) {
  }
}

class KillTest {
 public:
  explicit KillTest(const Options& options) : options_(options), delays_(options.seed) {
    using p = fs::perms;
    fs::permissions(folder_.path(), p::all);
    folder_.write("dat/name.dat", sjis::lit("スライム") + "\r\n");
    folder_.write("dat/staff.dat", "end\r\n");
    folder_.write("dat/job.dat", sjis::lit("旅人") + "\r\n");
    current_ = record(0);
    folder_.write("dat/my.dat", state::write_save(current_));
    if (options_.in_place) {
      // The files exist and are the player's; the folders take no new file.
      if (options_.backup) folder_.write("dat/my.dat.bak", state::write_save(current_));
      folder_.write("投稿.txt", "");
      for (const char* name : {"dat/my.dat", "dat/my.dat.bak", "投稿.txt"}) {
        fs::path file = folder_.path() / name;
        if (!fs::exists(file)) continue;
        if (::geteuid() == 0 && ::chown(file.c_str(), fakes::kOtherUser, fakes::kOtherUser) != 0) {
          throw std::runtime_error("cannot give " + file.string() + " to the other user");
        }
      }
      for (const fs::path& f : {folder_.path(), folder_.path() / "dat"}) {
        fs::permissions(f, p::owner_read | p::owner_exec | p::group_read | p::group_exec |
                               p::others_read | p::others_exec);
      }
    }
  }

  ~KillTest() {
    for (const fs::path& f : {folder_.path(), folder_.path() / "dat"}) {
      std::error_code ignored;
      fs::permissions(f, fs::perms::owner_all, ignored);
    }
  }

  bool run() {
    // The delays reach the usual length of a save left to run to its end.
    std::vector<Clock::duration> took;
    for (long n = 1; n <= kMeasuredSaves; ++n) {
      std::optional<Clock::duration> t = one_run(n, std::nullopt);
      if (!t) return false;
      took.push_back(*t);
    }
    std::sort(took.begin(), took.end());
    reach_ =
        std::chrono::duration_cast<std::chrono::nanoseconds>(took[took.size() / 2] * kDelayReach);
    old_ = new_ = cut_ = leftover_ = finished_ = 0;
    for (long k = 0; k < options_.kills; ++k) {
      double u = static_cast<double>(delays_.next() >> 11) / static_cast<double>(1ull << 53);
      auto delay = std::chrono::nanoseconds(static_cast<long long>(u * reach_.count()));
      if (!one_run(kMeasuredSaves + 1 + k, delay)) return false;
    }
    std::cout << "save_kill" << mode() << ": seed " << options_.seed << ", " << options_.kills
              << " kills within " << reach_.count() / 1000 << " us of the end of the load: " << old_
              << " left the old my.dat, " << new_ << " the new one, " << cut_
              << (options_.backup ? " a cut my.dat beside a whole backup, "
                                  : " a cut my.dat and an error box at the next start, ")
              << leftover_ << " a temporary file for the next start; " << finished_
              << " saves ended before their kill\n";
    return true;
  }

 private:
  // One run of the game in a child, killed after the delay (never without one); how long it
  // took from the end of its load to its end, or nothing after a failure, which is printed.
  std::optional<Clock::duration> one_run(long n, std::optional<std::chrono::nanoseconds> delay) {
    const fs::path dat = folder_.path() / "dat";
    const std::string old_save = bytes_of(dat / "my.dat");
    const state::tmy next = record(n);
    const std::string new_save = state::write_save(next);
    int ready[2];
    if (::pipe(ready) != 0) return failed(n, "no pipe");
    pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      ::_exit(save_in_child(next, ready[1]));
    }
    ::close(ready[1]);
    char byte = 0;
    bool loaded = ::read(ready[0], &byte, 1) == 1;
    Clock::time_point start = Clock::now();
    ::close(ready[0]);
    if (loaded && delay) {
      pause_for(*delay);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Clock::duration took = Clock::now() - start;
    if (!loaded) return failed(n, "the child ended before the end of its load");
    bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      return failed(n, "a save that ran to its end did not save everything");
    }
    if (!killed) ++finished_;

    // What the kill left.
    const std::string saved = bytes_of(dat / "my.dat");
    if (!leftovers(dat, kDatFiles).empty() || !leftovers(folder_.path(), kFolderFiles).empty()) {
      ++leftover_;
    }
    if (saved == old_save) {
      ++old_;
    } else if (saved == new_save) {
      ++new_;
    } else {
      state::tmy backup;
      bool backup_whole = state::read_save(bytes_of(dat / "my.dat.bak"), backup).whole;
      if (!options_.in_place) return failed(n, "my.dat is neither the old record nor the new");
      if (options_.backup && (!backup_whole || !(backup == current_))) {
        return failed(n, "my.dat is cut and my.dat.bak does not hold the record of the start");
      }
      ++cut_;
    }

    // The next start.
    headless::Tape tape;
    headless::Ui ui(tape);
    state::GameState game;
    state::GameFiles files(folder_.path(), dat, folder_.path());
    window::load_game_files(files, game, ui);
    state::tmy ignored;
    if (!options_.backup && !state::read_save(saved, ignored).whole) {
      if (ui.errors().empty()) return failed(n, "the next start loaded a cut my.dat without a box");
    } else {
      if (!ui.errors().empty()) return failed(n, "the next start showed: " + ui.errors().front());
      if (!(game.my == current_) && !(game.my == next)) {
        return failed(n, "the next start loaded neither the old record nor the new");
      }
    }
    std::string left = leftovers(dat, kDatFiles) + leftovers(folder_.path(), kFolderFiles);
    if (!left.empty()) return failed(n, "the next start left" + left);
    current_ = game.my;
    return took;
  }

  // The child: the start's load, then the save of the record; the exit status says whether the
  // save wrote everything.
  int save_in_child(const state::tmy& next, int ready) {
    if (options_.in_place && ::geteuid() == 0 &&
        (::setgid(fakes::kOtherUser) != 0 || ::setuid(fakes::kOtherUser) != 0)) {
      return 3;
    }
    headless::Tape tape;
    headless::Ui ui(tape);
    state::GameState game;
    state::GameFiles files(folder_.path(), folder_.path() / "dat", folder_.path());
    window::load_game_files(files, game, ui);
    if (options_.backup && !ui.errors().empty()) return 2;
    game.my = next;
    // Where a cut my.dat cannot be kept aside, or there is no backup, the player agrees to save
    // over it.
    ui.answer(toolkit::Answer::yes);
    if (::write(ready, "r", 1) != 1) return 2;
    if (window::save_game_files(files, game, ui) == state::Saved::everything) return 0;
    for (const std::string& e : ui.errors())
      std::cout << "save_kill: the save showed: " << e << std::endl;
    return 1;
  }

  std::nullopt_t failed(long n, const std::string& what) {
    std::cout << "save_kill" << mode() << ": FAILED at run " << n << " (seed " << options_.seed
              << "): " << what << "\n";
    return std::nullopt;
  }

  std::string mode() const {
    if (!options_.in_place) return "";
    return options_.backup ? " in place" : " in place, no backup";
  }

  Options options_;
  toolkit::SplitMixRandom delays_;
  fakes::TempFolder folder_;
  state::tmy current_;
  std::chrono::nanoseconds reach_{};
  long old_ = 0, new_ = 0, cut_ = 0, leftover_ = 0, finished_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::cerr << "usage: zandoria_save_kill [--kills N] [--seed N] [--in-place [--no-backup]]\n";
    return 2;
  }
  KillTest test(*options);
  return test.run() ? 0 : 1;
}
