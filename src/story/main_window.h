#pragma once
// What the story window asks of the main window: its visibility, its closing and its sound.

#include <string>

namespace story {

class MainWindow {
 public:
  virtual ~MainWindow() = default;
  // Closes the main window as its close box does (it saves and ends the program); false when
  // it stays open because the save failed.
  virtual bool close() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void play_se(const std::string& file) = 0;
  virtual void play_bgm(const std::string& name) = 0;
};

}  // namespace story
