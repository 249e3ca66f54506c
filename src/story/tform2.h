#pragma once
// The story window, where the chapters of the story play while the main window is hidden.

#include "toolkit/ui.h"
#include "window/tform1.h"

namespace story {

class TForm2 {
 public:
  TForm2(toolkit::Ui& ui, window::TForm1& form1);

  // Closing the story window closes the main window, which saves and ends the program; when
  // the main window stays open (its save failed), so does this one.
  bool FormClose();

  toolkit::Window& form;

 private:
  window::TForm1& form1_;
};

}  // namespace story
