// Ctrl+L in either window: every text of both windows shown at once in the other language, the
// choice kept in the settings, and nothing else: no draw, no sound, no pause.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/language_choice.h"
#include "base/translation.h"
#include "game/application.h"
#include "game_folder.h"
#include "qt/display_text.h"
#include "qt/user_settings.h"
#include "qt_test_support.h"
#include "toolkit/clock.h"

namespace {

using qt_test::child;
using qt_test::top_level;
using text::Language;

class QtLanguageSwitch : public ::testing::Test, protected qt_test::GameOnQt {
 protected:
  QtLanguageSwitch() : GameOnQt(StoredPictures::built_in) {
    std::filesystem::create_directories(folder.path() / "en");
    std::filesystem::copy_file(ZANDORIA_ENGLISH_CATALOGUE, folder.path() / "en" / "messages.mo");
    app.start();
    app.form1().refresh_status();
    ui.set_on_language_key([this] {
      EXPECT_FALSE(app.switch_language().has_value());
      settings.remember("window", "language", text::name_of(text::language()));
    });
    qt_test::settle();
  }
  ~QtLanguageSwitch() override { text::set_language(Language::kJapanese); }

  // The texts of both windows a player reads or a screen reader tells, in one list.
  std::vector<QString> texts() {
    QWidget& form1 = top_level("Form1");
    window::TForm1& f = app.form1();
    return {form1.windowTitle(),
            dynamic_cast<QPushButton&>(child(form1, "go_b")).text(),
            dynamic_cast<QPushButton&>(child(form1, "job_ex_b")).text(),
            dynamic_cast<QPushButton&>(child(form1, "Button2")).toolTip(),
            dynamic_cast<QPushButton&>(child(form1, "BitBtn2")).toolTip(),
            child(form1, "job_b").accessibleName(),
            child(form1, "state_l").accessibleDescription(),
            child(form1, "house_cg").accessibleName(),
            qt::display_text(f.moji_l.text()),
            qt::display_text(f.rank_l.text()),
            qt::display_text(f.state_l.text()),
            qt::display_text(f.ten_l.text()),
            child(top_level("Form2"), "kao").accessibleName()};
  }

  // What the tape holds that a switch must not do.
  std::vector<std::string> sounds_and_pauses() const {
    std::vector<std::string> found;
    for (const char* kind : {"se ", "bgm", "pause"}) {
      for (const std::string& event : tape.matching(kind)) found.push_back(event);
    }
    return found;
  }

  game::Application app{platform};
  qt::UserSettings settings{folder.path() / "settings.ini", std::cerr};
};

TEST_F(QtLanguageSwitch, CtrlLInEitherWindowShowsBothWindowsInTheOtherLanguageAndNothingElse) {
  const std::vector<QString> japanese = texts();
  EXPECT_EQ(japanese[0], QStringLiteral("ザンドリア　ver1.6"));
  EXPECT_EQ(japanese[8], QStringLiteral("どうする？"));
  const std::vector<std::string> before = sounds_and_pauses();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top_level("Form1")));
  QTest::keyClick(&top_level("Form1"), Qt::Key_L, Qt::ControlModifier);
  qt_test::settle();
  ASSERT_EQ(text::language(), Language::kEnglish);
  const std::vector<QString> english = texts();
  for (std::size_t i = 0; i < japanese.size(); ++i) {
    EXPECT_NE(english[i], japanese[i]) << i << ": " << english[i].toStdString();
  }
  EXPECT_EQ(english[8], qt::display_text(text::tr("どうする？")));
  EXPECT_TRUE(english[4].endsWith(qt::display_text(text::tr("F1：キーとゲームパッドの一覧"))));
  EXPECT_EQ(settings.value("window", "language"), "en");
  EXPECT_EQ(qt::UserSettings(folder.path() / "settings.ini", std::cerr).value("window", "language"),
            "en");

  top_level("Form2").show();
  top_level("Form2").activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top_level("Form2")));
  QTest::keyClick(&top_level("Form2"), Qt::Key_L, Qt::ControlModifier);
  qt_test::settle();
  EXPECT_EQ(text::language(), Language::kJapanese);
  EXPECT_EQ(texts(), japanese);
  EXPECT_EQ(settings.value("window", "language"), "ja");

  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(sounds_and_pauses(), before);
}

// Ctrl+L during a pause (a message typed, a fight's turn) switches at once, inside the handler's
// pause, not once the handler has returned; no draw, sound or pause of the game comes with it,
// and nothing of it is handed back after the pause.
TEST_F(QtLanguageSwitch, CtrlLDuringAPauseSwitchesAtOnceAndNothingElse) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&top_level("Form1")));
  const std::vector<std::string> before = sounds_and_pauses();
  QWindow* window = top_level("Form1").windowHandle();
  using Delivery = QWindowSystemInterface::AsynchronousDelivery;
  // The key as the display delivers it, waiting for the pause that begins next.
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, type, Qt::Key_L, Qt::ControlModifier);
  }
  toolkit::SleepClock handler_clock(ui.pause_time());
  handler_clock.pause(50);
  EXPECT_EQ(text::language(), Language::kEnglish);
  EXPECT_EQ(qt::display_text(app.form1().moji_l.text()), qt::display_text(text::tr("どうする？")));
  qt_test::settle();
  EXPECT_EQ(text::language(), Language::kEnglish);
  EXPECT_EQ(random.remaining(), 0u);
  EXPECT_EQ(sounds_and_pauses(), before);
}

}  // namespace
