#pragma once
// A started game on the in-memory toolkit, with its files in a temporary folder.

#include <gtest/gtest.h>

#include <string>

#include "base/sjis.h"
#include "fakes/fake_platform.h"
#include "fakes/temp_folder.h"
#include "game/application.h"
#include "state/save_file.h"

namespace testing_game {

class GameTest : public ::testing::Test {
 protected:
  GameTest() : fake(folder.path()) {}

  // Writes my.dat from the record and small data files, starts the program and clears the tape.
  void start_with(const state::tmy& saved) {
    folder.write("dat/my.dat", state::write_save(saved));
    folder.write("dat/name.dat", sjis::from_utf8("スライム\r\n"));
    folder.write("dat/job.dat", sjis::from_utf8("旅人\r\nナイト\r\nシスター\r\n"));
    folder.write("dat/staff.dat", "end\r\n");
    start();
  }
  void start() {
    app.start();
    fake.tape.clear();
  }
  // A new game's record named ゾエル.
  static state::tmy fresh_record() {
    state::tmy my;
    state::new_game(my);
    my.name = sjis::from_utf8("ゾエル");
    return my;
  }

  window::TForm1& form1() { return app.form1(); }
  state::tmy& my() { return app.game().my; }
  headless::Window& main_window() { return fake.ui.window("Form1"); }
  headless::Label& label(const std::string& name) { return main_window().label(name); }
  headless::Button& button(const std::string& name) { return main_window().button(name); }
  std::string text(const std::string& label_name) {
    return sjis::to_utf8(label(label_name).text());
  }

  fakes::TempFolder folder;
  fakes::FakePlatform fake;
  toolkit::Platform platform = fake.platform();
  game::Application app{platform};
};

}  // namespace testing_game
