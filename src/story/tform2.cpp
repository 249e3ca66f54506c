#include "story/tform2.h"

namespace story {
namespace {

toolkit::WindowSpec story_window() {
  return {.name = "Form2",
          .caption = "STORY MODE BOX",
          .client_width = 455,
          .client_height = 307,
          .background = 0x000000};
}

}  // namespace

TForm2::TForm2(toolkit::Ui& ui, MainWindow& form1)
    : form(ui.make_window(story_window())), form1_(form1) {
  form.set_on_close([this] { return FormClose(); });
}

// No chapter plays yet: the main window stays as it is.
void TForm2::open_story(int) {}

bool TForm2::FormClose() {
  return form1_.close();
}

}  // namespace story
