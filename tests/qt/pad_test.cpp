// The pad: its buttons come as the keys they stand for, through the keys' own path (the window
// system's queue), in each state of the windows: A is the sword in a fight, Return on the title,
// in the story window and in a question, B is Escape. The pads are read through SDL's virtual
// joystick, no hardware: plugged in, pressed, pushed, unplugged and plugged in again.

#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/sjis.h"
#include "pad/pad_reader.h"
#include "qt/button.h"
#include "qt/pad_keys.h"
#include "qt/qt_ui.h"
#include "qt/window.h"
#include "qt_test_support.h"
#include "story/tform2_design.h"
#include "window/tform1_design.h"

namespace {

using Pressed = std::vector<std::string>;

class QtPad : public ::testing::Test {
 protected:
  QtPad() {
    auto& f = form1;
    for (toolkit::Button* button : {&f.go_b, &f.back_b, &f.ken_b, &f.magic_b, &f.hatena_b,
                                    &f.BitBtn2, &f.BitBtn3, &f.Button14, &form2.ok_b}) {
      button->set_on_click([this, button] {
        pressed.push_back(dynamic_cast<qt::QtButton&>(*button).widget().objectName().toStdString());
      });
    }
  }

  QWidget& top(toolkit::Window& window) { return dynamic_cast<qt::QtWindow&>(window).widget(); }
  void show(toolkit::Window& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top(window)));
  }
  // Presses the pad's button and gives the buttons of the game pressed once its key is handled.
  Pressed press(const char* button) {
    pressed.clear();
    pad.press(button);
    qt_test::settle();
    qt_test::settle();
    return pressed;
  }
  // Waits for the buttons pressed, up to seconds.
  bool pressed_become(const Pressed& expected) {
    return QTest::qWaitFor([&] { return pressed == expected; }, 5000);
  }

  qt::QtUi ui{sjis::from_utf8("すやりん")};
  window::TForm1Design form1{ui};
  story::TForm2Design form2{ui};
  qt::PadKeys pad;
  Pressed pressed;
};

TEST_F(QtPad, EachButtonActsAsItsKeyInEveryStateOfTheWindows) {
  auto& f = form1;
  show(f.form);
  for (toolkit::Button* fight : {&f.ken_b, &f.magic_b, &f.hatena_b}) fight->set_visible(false);
  f.start_box.move(0, 0);
  EXPECT_EQ(press("a"), Pressed{"BitBtn2"});
  EXPECT_EQ(press("dpright"), Pressed{});
  EXPECT_EQ(press("guide"), Pressed{});

  f.start_box.set_visible(false);
  EXPECT_EQ(press("dpright"), Pressed{"go_b"});
  EXPECT_EQ(press("dpleft"), Pressed{"back_b"});
  EXPECT_EQ(press("a"), Pressed{});
  EXPECT_EQ(press("x"), Pressed{});

  for (toolkit::Button* walk : {&f.go_b, &f.back_b, &f.tochi_b}) walk->set_visible(false);
  for (toolkit::Button* fight : {&f.ken_b, &f.magic_b, &f.hatena_b}) fight->set_visible(true);
  EXPECT_EQ(press("a"), Pressed{"ken_b"});
  EXPECT_EQ(press("x"), Pressed{"magic_b"});
  EXPECT_EQ(press("y"), Pressed{"hatena_b"});

  f.job_box.move(0, 0);
  f.job_box.set_visible(true);
  EXPECT_EQ(press("b"), Pressed{"Button14"});

  show(form2.form);
  EXPECT_EQ(press("a"), Pressed{"ok_b"});
}

TEST_F(QtPad, TheShouldersZoomAndAAndBAnswerAQuestion) {
  show(form1.form);
  ui.set_zoom(2);
  press("leftshoulder");
  EXPECT_EQ(ui.zoom(), 1);
  press("rightshoulder");
  EXPECT_EQ(ui.zoom(), 2);
  for (const auto& [button, answer] :
       {std::pair{"a", toolkit::Answer::yes}, std::pair{"b", toolkit::Answer::no}}) {
    qt_test::when_box_opens([this, button](QWidget&) { pad.press(button); });
    EXPECT_EQ(ui.confirm(sjis::from_utf8("よろしいですか？")), answer) << button;
  }
}

TEST_F(QtPad, StartOpensTheHelp) {
  show(form1.form);
  bool opened = false;
  qt_test::when_box_opens([&](QWidget& box) {
    opened = dynamic_cast<QMessageBox&>(box).text().contains(QStringLiteral("F1"));
    box.close();
  });
  press("start");
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 5000));
}

// A virtual pad of SDL, plugged in while the reader runs.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = SDL_JoystickOpen(index);
  }
  ~VirtualPad() {
    const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
    }
  }
  bool attached() const { return joystick_ != nullptr; }
  void button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void stick(Sint16 x) { SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x); }

 private:
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(QtPad, AVirtualPadPluggedInPressesTheGamesButtonsAndCanBePluggedInAgain) {
  auto& f = form1;
  show(f.form);
  f.start_box.set_visible(false);
  pad::PadReader reader([this](std::string_view button) { pad.press(button); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return reader.reading(); }, 5000));
  for (int plugged = 0; plugged < 2; ++plugged) {
    SCOPED_TRACE(plugged);
    pressed.clear();
    {
      VirtualPad virtual_pad;
      ASSERT_TRUE(virtual_pad.attached()) << SDL_GetError();
      reader.wake();
      ASSERT_TRUE(QTest::qWaitFor([&] { return reader.pads() == 1; }, 5000));
      virtual_pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
      reader.wake();
      EXPECT_TRUE(pressed_become({"go_b"}));
      virtual_pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
      virtual_pad.stick(-32768);
      reader.wake();
      EXPECT_TRUE(pressed_become({"go_b", "back_b"}));
      // Back in the middle and out again, the stick presses again.
      virtual_pad.stick(0);
      virtual_pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
      reader.wake();
      EXPECT_TRUE(pressed_become({"go_b", "back_b", "go_b"}));
      virtual_pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
      virtual_pad.stick(-32768);
      reader.wake();
      EXPECT_TRUE(pressed_become({"go_b", "back_b", "go_b", "back_b"}));
    }
    reader.wake();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.pads() == 0; }, 5000));
  }
}

// The sound and the pads each start and quit their own part of SDL, in either order.
TEST_F(QtPad, ThePadsAndTheSoundQuitTheirOwnPartsOfSdlInEitherOrder) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  {
    pad::PadReader reader([this](std::string_view button) { pad.press(button); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.reading(); }, 5000));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), Uint32{SDL_INIT_GAMECONTROLLER});
    VirtualPad virtual_pad;
    reader.wake();
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.pads() == 1; }, 5000));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), Uint32{SDL_INIT_AUDIO});
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), Uint32{0});
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Whether the thread waits in the system's open of a file now, as /proc tells.
bool waits_in_open(pid_t thread) {
  std::ifstream syscall("/proc/self/task/" + std::to_string(thread) + "/syscall");
  long number = -1;
  return (syscall >> number) && number == SYS_openat;
}

// Opens the pipe for writing and closes it at once, which lets a reader waiting to open it go
// on; false while nobody reads or waits to read it.
bool let_open(const std::filesystem::path& pipe) {
  const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// SDL's start of the pads with a device named by the environment that never answers: a named
// pipe with no writer, whose open waits for one. Made and ended on this thread while SDL's start
// waits there; the status tells whether this thread ever waited in an open meanwhile (1), else 0.
// A reader whose end waited for SDL's start would never end.
[[noreturn]] void start_and_end_on_a_pipe_with_no_writer() {
  char made_folder[] = "/tmp/zandoria-pad-XXXXXX";
  if (::mkdtemp(made_folder) == nullptr) ::_exit(2);
  const std::filesystem::path pipe = std::filesystem::path(made_folder) / "joystick";
  if (::mkfifo(pipe.c_str(), 0600) != 0) ::_exit(2);
  ::setenv("SDL_JOYSTICK_DEVICE", pipe.c_str(), 1);
  const pid_t maker = static_cast<pid_t>(::syscall(SYS_gettid));
  std::atomic<bool> made = false;
  bool maker_waited = false;
  // Should this thread wait in the pipe's open, the watch sees it there and lets it go on.
  std::thread watch([&] {
    while (!made) {
      if (waits_in_open(maker) && let_open(pipe)) maker_waited = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  {
    pad::PadReader reader([](std::string_view) {});
  }
  made = true;
  watch.join();
  std::filesystem::remove_all(made_folder);
  ::_exit(maker_waited ? 1 : 0);
}

TEST(PadReaderStart, ADeviceThatNeverAnswersHoldsNeitherTheThreadThatMakesTheReaderNorItsEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(start_and_end_on_a_pipe_with_no_writer(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
