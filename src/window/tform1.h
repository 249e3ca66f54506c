#pragma once
// The main window: the whole game. Its handlers and the operations they share are members,
// defined in the folder of the subsystem they belong to.

#include <functional>
#include <optional>
#include <string>

#include "sound/game_sound.h"
#include "state/game_state.h"
#include "toolkit/platform.h"
#include "window/status_inputs.h"
#include "window/tform1_design.h"

namespace window {

class TForm1 : public TForm1Design {
 public:
  TForm1(toolkit::Platform& platform, state::GameState& game);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Start-up, title screen and closing.
  void FormCreate();
  bool FormClose();
  void FormDestroy();
  void Timer1Timer();
  void bClick();         // "NEW GAME"
  void testClick();      // "COUTINUE"
  void Button16Click();  // Button16, off the window: the message box

  // Operations shared by the handlers.
  void new_game();
  void load_data();
  bool save_data();
  void refresh_status();
  void show_msg(const std::string& text);
  void flash_cg();
  void flash_blue();
  void flash_black();
  void play_se(const std::string& file);
  void play_bgm(const std::string& name);
  // Opens story chapter n in the story window; returns once its first text waits for "OK".
  // The one entry point to the story from the main window's handlers.
  void open_story(int n);
  // What open_story runs; set by whoever owns the story window.
  void set_story_opener(std::function<void(int)> opener);

  // Road (src/road/).
  // Loads a picture of cg into bak, then draw_bak.
  void show_pic(const std::string& file);
  // Copies bak's top-left 10 x 10 onto cg's 100 x 100, each pixel a 10 x 10 block.
  void draw_bak();

  // Fights (src/battle/).

  // Land and reincarnation (src/land/).

  toolkit::Timer& Timer1;
  // Timer1 stops after a tick whose refresh changed nothing, and the toolkit's next wake (input,
  // a box, a timer) starts it again. Off, it ticks for the whole run.
  bool sleep_when_idle = true;
  // Typing step, shared with the story window's typewriter; 0 between typings.
  int k = 0;

 private:
  void connect_handlers();
  void show_record();
  // Eleven blinks, each half drawn at once and held 10 ms.
  void blink(const std::function<void()>& first_half, const std::function<void()>& second_half);
  void blink_message_line(toolkit::Color colour);

  toolkit::Platform& platform_;
  state::GameState& game_;
  state::tmy& my;
  sound::GameSound sound_;
  // What the status panel shows now; none before the first refresh.
  std::optional<StatusInputs> shown_;
  // The last refresh changed the record or a control.
  bool refresh_changed_ = true;
  std::function<void(int)> story_opener_;
  // A close failed to save; the next failing close offers to quit without saving.
  bool save_failed_ = false;
};

}  // namespace window
