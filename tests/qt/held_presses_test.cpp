// Presses held during a pause and handed back one after another play as the replay tool plays
// them: the game's timers tick after each press, so that a press finds the caps that the status
// refresh makes. The game runs on Qt with its real pauses; what it saves must be what the replay
// of its recorded presses saves.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <sstream>
#include <string>
#include <vector>

#include "base/sjis.h"
#include "fakes/scripted_random.h"
#include "fakes/temp_folder.h"
#include "game/application.h"
#include "headless/sound.h"
#include "headless/tape.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "qt_test_support.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/save_file.h"
#include "toolkit/clock.h"

namespace {

using Delivery = QWindowSystemInterface::AsynchronousDelivery;

// On the first plot, owned, with MP 20 of 20: the heal takes 2, a night at the inn gives a
// quarter and one more, 6, past the maximum for the refresh to lower.
std::string saved_record() {
  state::tmy my;
  state::new_game(my);
  my.name = sjis::from_utf8("ゾエル");
  my.max_mp = 20;
  my.mp = 20;
  my.gold = 100;
  my.dist = 1;
  my.land.set(1, state::owned);
  return state::write_save(my);
}

void write_game_folder(const fakes::TempFolder& folder) {
  folder.write("dat/my.dat", saved_record());
  folder.write("dat/name.dat", sjis::from_utf8("スライム\r\n"));
  folder.write("dat/job.dat", sjis::from_utf8("みならい\r\n"));
  folder.write("dat/staff.dat", "end\r\n");
}

// The first line where two saves differ, with both lines; empty when they are the same.
std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream in_a(a), in_b(b);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
    const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
    if (!more_a && !more_b) return {};
    if (more_a != more_b || line_a != line_b) {
      return "line " + std::to_string(line) + ": " + line_a + " against " + line_b;
    }
  }
}

std::int32_t saved_mp(const fakes::TempFolder& folder) {
  state::tmy my;
  state::read_save(folder.read("dat/my.dat"), my);
  return my.mp;
}

class QtHeldPresses : public ::testing::Test {
 protected:
  QtHeldPresses() {
    write_game_folder(folder);
    write_game_folder(replayed);
    ui.set_on_input([this](const std::string& line) { presses.push_back(line); });
  }

  // The key's press and release as the display delivers them, to be handled by what next turns
  // the event loop.
  void key(Qt::Key code, const QString& text) {
    QWindow* window = dynamic_cast<qt::QtWindow&>(app.form1().form).widget().windowHandle();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QWindowSystemInterface::handleKeyEvent<Delivery>(window, type, code, Qt::NoModifier, text);
    }
  }
  bool pressed(std::size_t clicks) {
    return QTest::qWaitFor(
        [&] {
          std::size_t n = 0;
          for (const std::string& line : presses) n += line.starts_with("click ");
          return n >= clicks;
        },
        10000);
  }

  fakes::TempFolder folder;
  fakes::TempFolder replayed;
  headless::Tape tape;
  fakes::ScriptedRandom random;
  headless::WaveMix wave_mix{tape};
  headless::MediaPlayer media_player{tape};
  qt::QtUi ui{sjis::from_utf8("すやりん")};
  toolkit::SleepClock clock{ui.pause_time()};
  toolkit::Platform platform{ui,
                             clock,
                             random,
                             wave_mix,
                             media_player,
                             folder.path(),
                             state::portable_save_folder(folder.path()),
                             state::portable_submission_folder(folder.path())};
  game::Application app{platform};
  std::vector<std::string> presses;
};

// X heals; during its message the player presses V (the inn) and X again, which wait for the
// heal to end and then come one after another.
TEST_F(QtHeldPresses, PressesHeldDuringAPauseSaveWhatTheirReplaySaves) {
  ASSERT_TRUE(app.start());
  QWidget& form1 = dynamic_cast<qt::QtWindow&>(app.form1().form).widget();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
  key(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(pressed(1));
  qt_test::settle();
  key(Qt::Key_X, QStringLiteral("x"));
  key(Qt::Key_V, QStringLiteral("v"));
  key(Qt::Key_X, QStringLiteral("x"));
  ASSERT_TRUE(pressed(4));
  qt_test::settle();
  // Closed as the player closes it, inside the program's event loop, which the close ends.
  QTimer::singleShot(0, [this] { app.form1().form.close(); });
  QCoreApplication::exec();
  EXPECT_EQ(presses, (std::vector<std::string>{"# key Return", "click BitBtn2", "# key X",
                                               "click magic_b", "# key V", "click tochi_b",
                                               "# key X", "click magic_b", "close"}));

  std::string script;
  for (const std::string& line : presses) script += line + "\n";
  std::istringstream lines(script);
  replay::run(replayed.path(), 0, replay::read_script(lines), [](const std::string&) {});
  EXPECT_EQ(saved_mp(folder), 18);
  EXPECT_EQ(first_difference(folder.read("dat/my.dat"), replayed.read("dat/my.dat")), "");
}

}  // namespace
