#pragma once
// The story window, where the chapters of the story play while the main window is hidden.

#include "story/main_window.h"
#include "toolkit/ui.h"

namespace story {

class TForm2 {
 public:
  TForm2(toolkit::Ui& ui, MainWindow& form1);

  // Plays chapter n; returns once its first text waits for "OK".
  void open_story(int n);

  // Closing the story window closes the main window, which saves and ends the program; when
  // the main window stays open (its save failed), so does this one.
  bool FormClose();

  toolkit::Window& form;

 private:
  MainWindow& form1_;
};

}  // namespace story
