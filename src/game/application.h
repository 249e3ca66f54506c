#pragma once
// The program: its state, the main window and the story window, made in their start-up order.

#include <memory>
#include <optional>
#include <string>

#include "base/folder_lock.h"
#include "base/retranslation.h"
#include "base/translation.h"
#include "game/story_main_window.h"
#include "state/game_state.h"
#include "story/tform2.h"
#include "toolkit/platform.h"
#include "window/tform1.h"

namespace game {

class Application {
 public:
  explicit Application(toolkit::Platform& platform);

  // Takes the lock on the player's save folder, makes the main window and runs its FormCreate
  // (the load), makes the story window hidden and lets the main window open its chapters, then
  // shows the main window. The toolkit's event loop runs the rest. When another copy of the
  // game holds the save folder, or nothing there can be locked, an error box says so and nothing
  // is made, read or written: false comes back and the program should end.
  bool start();

  // Puts the game into the other language and shows every text of both windows anew in it:
  // captions, tooltips, accessible names, the status panel and the message lines; a chapter's
  // texts still to come and the staff roll follow (story::TForm2::follow_language). Nothing else
  // changes: no random draw, no sound, no state of the game, no pause. A catalogue that cannot
  // be read leaves the game as it was; what went wrong comes back, in English, for standard
  // error.
  std::optional<std::string> switch_language();

  state::GameState& game() { return game_; }
  window::TForm1& form1() { return *form1_; }
  story::TForm2& form2() { return *form2_; }

 private:
  // Shows the texts of both windows, given until now in `shown_in`, in the language of the
  // moment.
  void retranslate(text::Language shown_in);

  toolkit::Platform& platform_;
  // One copy of the game at a time on a save: the second would undo the first's progress.
  base::FolderLock save_lock_;
  state::GameState game_;
  std::unique_ptr<window::TForm1> form1_;
  std::unique_ptr<StoryMainWindow> story_main_window_;
  std::unique_ptr<story::TForm2> form2_;
  text::TextSwitcher text_switcher_;
};

}  // namespace game
