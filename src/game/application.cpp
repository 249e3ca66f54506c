#include "game/application.h"

namespace game {

Application::Application(toolkit::Platform& platform) : platform_(platform) {}

void Application::start() {
  form1_ = std::make_unique<window::TForm1>(platform_, game_);
  form1_->FormCreate();
  story_main_window_ = std::make_unique<StoryMainWindow>(*form1_);
  form2_ = std::make_unique<story::TForm2>(platform_, game_, *story_main_window_);
  form1_->set_story_opener([this](int n) { return form2_->open_story(n); });
  form1_->form.show();
}

}  // namespace game
