// The end a signal asks for (a logout, a shutdown, kill, Ctrl+C): each signal reaches the event
// loop, and the main window closes for good once no handler runs, saving without a question.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/sjis.h"
#include "fakes/temp_folder.h"
#include "qt/end_signals.h"
#include "qt/qt_ui.h"
#include "qt_test_support.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Gives the signals their default action, whatever this process was started with; true.
bool default_actions() {
  for (int signal : kEndSignals) ::signal(signal, SIG_DFL);
  return true;
}

void (*action_of(int signal))(int) {
  struct sigaction action {};
  ::sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

TEST(EndSignals, EachSignalRunsTheAnswerOnTheEventLoopOnceForSignalsThatComeTogether) {
  default_actions();
  for (int signal : kEndSignals) {
    int answers = 0;
    {
      qt::EndSignals end_signals([&] { ++answers; });
      ASSERT_EQ(::raise(signal), 0);
      ASSERT_EQ(::raise(signal), 0);
      EXPECT_EQ(answers, 0) << signal;
      EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 10000)) << signal;
      QCoreApplication::processEvents();
      EXPECT_EQ(answers, 1) << signal;
    }
    EXPECT_EQ(action_of(signal), SIG_DFL) << signal;
  }
}

TEST(EndSignals, ASignalIgnoredFromTheStartStaysIgnored) {
  default_actions();
  ::signal(SIGHUP, SIG_IGN);
  int answers = 0;
  {
    qt::EndSignals end_signals([&] { ++answers; });
    EXPECT_EQ(action_of(SIGHUP), SIG_IGN);
    EXPECT_NE(action_of(SIGTERM), SIG_DFL);
    ASSERT_EQ(::raise(SIGHUP), 0);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(action_of(SIGHUP), SIG_IGN);
  EXPECT_EQ(action_of(SIGTERM), SIG_DFL);
  default_actions();
}

toolkit::WindowSpec spec(const char* name) {
  toolkit::WindowSpec s;
  s.name = name;
  s.caption = name;
  s.client_width = 239;
  s.client_height = 248;
  return s;
}

class EndSession : public ::testing::Test {
 protected:
  // Runs the program's own event loop, as main does, with `handler` as its first event (a click,
  // say); the exit status. A loop that does not end is ended after 10 s with status 99.
  int run_program(std::function<void()> handler) {
    QTimer::singleShot(0, std::move(handler));
    QTimer too_late;
    too_late.setSingleShot(true);
    QObject::connect(&too_late, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    too_late.start(10000);
    return QCoreApplication::exec();
  }

  // Pauses as the game's handlers do, 10 ms at a time, until `done`.
  void pause_until(const std::function<bool()>& done) {
    toolkit::TimeSource time = ui.pause_time();
    while (!done()) time.sleep_until(time.now() + milliseconds(10));
  }

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::Window& main_window = ui.make_window(spec("Form1"));
  toolkit::Window& story = ui.make_window(spec("Form2"));
  std::vector<std::string> steps;
  bool signalled = false;
  // The signals have their default action until they are caught here.
  bool defaults = default_actions();
  qt::EndSignals end_signals{[this] {
    signalled = true;
    ui.end_session();
  }};
};

TEST_F(EndSession, ASignalDuringAPauseClosesForGoodOnceTheHandlerHasReturned) {
  main_window.show();
  story.show();
  main_window.set_on_close([&] {
    steps.push_back("close");
    // The save's boxes are not shown: a question answers no, a message goes to standard error.
    EXPECT_EQ(ui.confirm(sjis::from_utf8("セーブせずに終了しますか？")), toolkit::Answer::no);
    ui.error_box(sjis::from_utf8("ファイルの入出力エラーです。"));
    // The half-width katakana of the game's file errors come in their full-width forms.
    ui.error_box(sjis::from_utf8("ﾃﾞｨｽｸに空きがありません."));
    return true;
  });
  testing::internal::CaptureStderr();
  int status = run_program([&] {
    ::raise(SIGTERM);
    pause_until([&] { return signalled; });
    steps.push_back("handler over");
  });
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_NE(written.find("zandoria: ファイルの入出力エラーです。\n"), std::string::npos) << written;
  EXPECT_NE(written.find("zandoria: ディスクに空きがありません.\n"), std::string::npos) << written;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"handler over", "close"}));
  EXPECT_FALSE(main_window.visible());
}

TEST_F(EndSession, ACloseThatFailedToSaveEndsAllTheSameWithStatusOne) {
  main_window.show();
  int asked = 0;
  main_window.set_on_close([&] {
    ++asked;
    return false;
  });
  EXPECT_FALSE(main_window.close());  // the player's close keeps the window open
  int status = run_program([&] { ::raise(SIGHUP); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(main_window.visible());
}

TEST_F(EndSession, ASignalWhileAQuestionIsOpenAnswersNoAndClosesAfterItsHandler) {
  main_window.show();
  main_window.set_on_close([&] {
    steps.push_back("close");
    return true;
  });
  qt_test::when_box_opens([&](QWidget&) { ::raise(SIGINT); });
  int status = run_program([&] {
    toolkit::Answer answer = ui.confirm(sjis::from_utf8("この土地を買いますか？"));
    steps.push_back(answer == toolkit::Answer::no ? "no" : "yes");
    EXPECT_EQ(ui.confirm(sjis::from_utf8("本当に？")), toolkit::Answer::no);
    pause_until([] { return true; });
    steps.push_back("handler over");
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"no", "handler over", "close"}));
}

// The display gone during a handler: its pause lasts its length, the handler ends unseen, and
// then the main window closes for good, saving; the program ends with status 0.
TEST_F(EndSession, TheDisplaysLossLetsTheHandlerEndUnseenAndThenClosesForGood) {
  bool lost = false;
  ui.set_display_loss_check([&] { return lost; });
  main_window.show();
  main_window.set_on_close([&] {
    steps.push_back("close");
    return true;
  });
  testing::internal::CaptureStderr();
  int status = run_program([&] {
    steps.push_back("handler");
    lost = true;
    toolkit::TimeSource time = ui.pause_time();
    const auto begun = time.now();
    time.sleep_until(begun + milliseconds(50));
    EXPECT_GE(time.now() - begun, milliseconds(50));
    steps.push_back("handler over");
  });
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "zandoria: the connection to the display broke; the game saves and ends\n"),
            std::string::npos);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"handler", "handler over", "close"}));
}

// The display gone while a question is open: the question answers no as its close box would, no
// other box is shown, and the close follows the handler.
TEST_F(EndSession, TheDisplaysLossWhileAQuestionIsOpenAnswersNoAndClosesAfterItsHandler) {
  bool lost = false;
  ui.set_display_loss_check([&] { return lost; });
  main_window.show();
  main_window.set_on_close([&] {
    steps.push_back("close");
    return true;
  });
  qt_test::when_box_opens([&](QWidget&) { lost = true; });
  testing::internal::CaptureStderr();
  int status = run_program([&] {
    toolkit::Answer answer = ui.confirm(sjis::from_utf8("この土地を買いますか？"));
    steps.push_back(answer == toolkit::Answer::no ? "no" : "yes");
    EXPECT_EQ(ui.confirm(sjis::from_utf8("本当に？")), toolkit::Answer::no);
    steps.push_back("handler over");
  });
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(steps, (std::vector<std::string>{"no", "handler over", "close"}));
}

// Whether the process catches the signal, as the system lists it.
bool catches(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
  }
  return false;
}

// A copy of the build's game in a folder of its own (where it saves, as a portable copy does),
// without the sessions the build folder's game recorded.
void copy_game(const fakes::TempFolder& folder) {
  const fs::path built(ZANDORIA_EXECUTABLE);
  fs::copy_file(built, folder.path() / "zandoria");
  for (const char* data : {"dat", "cg"}) {
    fs::copy(built.parent_path() / data, folder.path() / data, fs::copy_options::recursive);
  }
  fs::remove_all(folder.path() / "dat" / "runs");
}

// The copy of the game started on Qt's offscreen platform, its settings in config/ and what it
// writes on standard error in stderr.txt of the folder.
pid_t start_game(const fakes::TempFolder& folder) {
  const std::string executable = (folder.path() / "zandoria").string();
  const std::string config = (folder.path() / "config").string();
  const std::string errors = (folder.path() / "stderr.txt").string();
  pid_t pid = ::fork();
  if (pid == 0) {
    default_actions();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const int written = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (written >= 0) ::dup2(written, STDERR_FILENO);
    ::execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// Whether the game catches the signal, waiting for it at most 30 s.
bool caught_soon(pid_t game, int signal) {
  for (int i = 0; i < 3000; ++i) {
    if (catches(game, signal)) return true;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return false;
}

// The exit status of the game, or -1 when a signal ended it.
int status_of(pid_t game) {
  int status = 0;
  if (::waitpid(game, &status, 0) != game || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(EndSignalsOfTheGame, EachSignalDuringASessionSavesAndEnds) {
  for (int signal : kEndSignals) {
    fakes::TempFolder folder;
    copy_game(folder);
    pid_t game = start_game(folder);
    ASSERT_GT(game, 0);
    const std::string start_save = folder.read("dat/my.dat");
    EXPECT_TRUE(caught_soon(game, signal)) << signal;
    ::kill(game, signal);
    EXPECT_EQ(status_of(game), 0) << signal;
    // The close saved: the first close of a run keeps the save it started from as the backup.
    EXPECT_EQ(folder.read("dat/my.dat.bak"), start_save) << signal;
    EXPECT_EQ(folder.read("dat/my.dat"), start_save) << signal;
  }
}

// SIGTERM after SIGTERM, on and on, from the game's start to its end: the first closes it with
// its save, the others change nothing, however late they come.
TEST(EndSignalsOfTheGame, ASignalStormEndsWithTheSavesStatus) {
  fakes::TempFolder folder;
  copy_game(folder);
  pid_t game = start_game(folder);
  ASSERT_GT(game, 0);
  ASSERT_TRUE(caught_soon(game, SIGTERM));
  int status = 0;
  while (::waitpid(game, &status, WNOHANG) == 0) ::kill(game, SIGTERM);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(folder.read("dat/my.dat.bak"), folder.read("dat/my.dat"));
}

// A data file missing: its error box waits for an answer before the window shows, and a signal
// then ends the game as at any other time, with its save and its run file.
TEST(EndSignalsOfTheGame, ASignalWhileABoxOfTheStartWaitsSavesAndEnds) {
  fakes::TempFolder folder;
  copy_game(folder);
  fs::remove(folder.path() / "dat" / "name.dat");
  pid_t game = start_game(folder);
  ASSERT_GT(game, 0);
  ASSERT_TRUE(caught_soon(game, SIGTERM));
  ::kill(game, SIGTERM);
  EXPECT_EQ(status_of(game), 0);
  EXPECT_NE(folder.read("dat/my.dat.bak"), "");
  EXPECT_NE(folder.read("dat/runs/run-1.txt").find("\nclose\n"), std::string::npos);
}

// [record] enabled takes the usual spellings of off, and warns of another value, recording on.
TEST(EndSignalsOfTheGame, RecordingIsOffForEachSpellingOfOffAndOnWithAWarningForOthers) {
  struct Case {
    const char* value;
    bool recorded;
    bool warned;
  };
  for (const Case& c :
       {Case{"no", false, false}, Case{"OFF", false, false}, Case{"maybe", true, true}}) {
    fakes::TempFolder folder;
    copy_game(folder);
    folder.write("config/zandoria/zandoria.conf",
                 std::string("[record]\nenabled=") + c.value + "\n");
    pid_t game = start_game(folder);
    ASSERT_GT(game, 0);
    ASSERT_TRUE(caught_soon(game, SIGTERM));
    ::kill(game, SIGTERM);
    EXPECT_EQ(status_of(game), 0) << c.value;
    EXPECT_EQ(fs::exists(folder.path() / "dat" / "runs" / "run-1.txt"), c.recorded) << c.value;
    EXPECT_EQ(folder.read("stderr.txt").find("[record] enabled=") != std::string::npos, c.warned)
        << c.value << ": " << folder.read("stderr.txt");
  }
}

}  // namespace
