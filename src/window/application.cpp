/*
 * Builds the main window first, because the story window takes a reference to it, then links the
 * two before showing the main one.
 */
#include "window/application.h"

namespace window {

Application::Application(toolkit::Platform& platform) : platform_(platform) {}

void Application::start() {
  form1_ = std::make_unique<TForm1>(platform_, game_);
  form1_->FormCreate();
  form2_ = std::make_unique<story::TForm2>(platform_, game_, *form1_);
  form1_->set_story_opener([this](int n) { return form2_->open_story(n); });
  form1_->form.show();
}

}  // namespace window
