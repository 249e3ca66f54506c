/*
 * Brings the program up in a fixed order, with the save folder locked before either window exists,
 * and later carries a change of language through both windows. The windows share platform_ and
 * game_, and the story window reaches the main one through a StoryMainWindow. start() has to
 * succeed before form1() or form2() is used, since they dereference pointers it fills.
 */
#include "game/application.h"

#include "base/file_error.h"
#include "base/retranslation.h"
#include "base/translation.h"
#include "state/language_files.h"

namespace game {

Application::Application(toolkit::Platform& platform) : platform_(platform) {}

bool Application::start() {
  base::FolderLock::Result locked = save_lock_.lock(platform_.save_dir);
  if (locked == base::FolderLock::Result::taken) {
    platform_.ui.error_box(text::tr("ザンドリアはすでに起動しています。"));
    return false;
  }
  if (locked == base::FolderLock::Result::unavailable) {
    platform_.ui.error_box(
        text::tr("セーブするフォルダをロックできないため、ザンドリアを起動できません（%1）。",
                 {base::io_error_text(save_lock_.error_number())}));
    return false;
  }
  form1_ = std::make_unique<window::TForm1>(platform_, game_);
  form1_->FormCreate();
  story_main_window_ = std::make_unique<StoryMainWindow>(*form1_);
  form2_ = std::make_unique<story::TForm2>(platform_, game_, *story_main_window_);
  // The opener captures this and looks up form2_ when called, so the Application must not move or
  // go away while form1_ can still call it.
  form1_->set_story_opener([this](int n) { return form2_->open_story(n); });
  form1_->form.show();
  return true;
}

std::optional<std::string> Application::switch_language() {
  // Read before use_language changes it: the switcher needs the language the present texts are in.
  const text::Language shown_in = text::language();
  if (std::optional<std::string> refused =
          state::use_language(platform_.base_dir, text::other(shown_in))) {
    return refused;
  }
  retranslate(shown_in);
  return std::nullopt;
}

void Application::retranslate(text::Language shown_in) {
  if (!form1_) return;
  const toolkit::Retranslation retranslation = [this, shown_in](const std::string& sjis) {
    return text_switcher_(sjis, shown_in);
  };
  form1_->form.retranslate(retranslation);
  form2_->form.retranslate(retranslation);
  // The status panel's texts are made from the record, whatever the catalogue made of them.
  form1_->retranslate_status();
  // The story and the staff roll are read from the data files, not from the catalogue.
  form2_->follow_language();
}

}  // namespace game
