#pragma once
// The story window, where the chapters of the story play while the main window is hidden. A
// chapter runs its records until a text waits for "OK"; each "OK" runs it on to the next text,
// until "end" gives the main window back or "clear" starts the staff roll.

#include <optional>
#include <string>

#include "state/game_state.h"
#include "story/main_window.h"
#include "story/script_reader.h"
#include "story/tform2_design.h"
#include "toolkit/platform.h"

namespace story {

class TForm2 : public TForm2Design {
 public:
  TForm2(toolkit::Platform& platform, const state::GameState& game, MainWindow& form1);

  // Loads chapter n and runs it until it first stops. False when the chapter cannot be read:
  // the error box has shown, and the story window stays hidden.
  bool open_story(int n);
  // Runs the records from story_pos until one waits for "OK" or ends the chapter.
  void next_line();
  // A new face, at double size. A picture that cannot be loaded shows the error box and leaves
  // the face as it was.
  void show_face(const std::string& file);
  // A new background, zoomed out from its centre in six steps of 100 ms. A picture that cannot
  // be loaded shows the error box and leaves the background as it was.
  void show_bg(const std::string& file);
  // Types the text two bytes every 15 ms, then shows "OK".
  void type_text(const std::string& text);

  // "OK".
  void ok_bClick();
  // The staff roll: every 100 ms, a new line every 25 ticks and the picture one pixel higher.
  void Timer1Timer();
  // Closing the story window closes the main window, which saves and ends the program; when
  // the main window stays open (its save failed), so does this one.
  bool FormClose();

  // After a switch of the language: the chapter's texts still to come are given in the new
  // language, from the next "OK" on (the text shown stays as it is), where that language's
  // edition of the chapter can be read and runs the same steps; the staff roll is drawn anew as
  // far as it has come, every line in the new language. Nothing else changes.
  void follow_language();

  toolkit::Timer& Timer1;
  // The chapter being played, one record at a time.
  StoryLines story_lines;
  // The record that runs now; 0 between chapters.
  int story_pos = 0;
  // Ticks of the staff roll since it started.
  int roll_tick = 0;

 private:
  void end_chapter();
  void start_roll();
  void blank_pictures();
  // The background as the chapter last showed it whole, or black when it showed none.
  void show_last_bg();
  // Loads the picture file of cg into the holder; on failure the error box shows.
  bool load_picture(toolkit::Picture& holder, const std::string& file);
  // Tick `tick` of the roll: a new line every 25 ticks, and the picture one pixel higher. False,
  // drawing nothing, at the tick where the roll stops.
  bool roll_step(int tick);
  void draw_staff_line(const std::string& line);
  void scroll_roll();
  void redraw_roll();

  toolkit::Platform& platform_;
  const state::GameState& game_;
  MainWindow& form1_;
  // The chapter being played; 0 between chapters and once the roll has begun.
  int chapter_ = 0;
  // The chapter's records in the language switched to, taken at the next "OK".
  std::optional<StoryLines> lines_anew_;
  // Whether the chapter has shown a background whole, the one last loaded into hai_bak.
  bool background_shown_ = false;
};

}  // namespace story
