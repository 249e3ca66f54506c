/*
 * Passes the story window's requests to close, show, hide and play sound on to the main window, so
 * that story code depends on an interface alone. The TForm1 must outlive it.
 */
#pragma once
// The main window as the story window sees it.

#include <string>

#include "story/main_window.h"
#include "window/tform1.h"

namespace game {

class StoryMainWindow final : public story::MainWindow {
 public:
  explicit StoryMainWindow(window::TForm1& form1) : form1_(form1) {}
  bool close() override { return form1_.form.close(); }
  void show() override { form1_.form.show(); }
  void hide() override { form1_.form.hide(); }
  void play_se(const std::string& file) override { form1_.play_se(file); }
  void play_bgm(const std::string& name) override { form1_.play_bgm(name); }

 private:
  window::TForm1& form1_;
};

}  // namespace game
