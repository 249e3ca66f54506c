#pragma once
// The main window: the whole game. Its handlers and the operations they share are members,
// defined in the folder of the subsystem they belong to.

#include <functional>
#include <optional>
#include <string>

#include "sound/game_sound.h"
#include "state/game_files.h"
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
  state::Saved save_data();
  void refresh_status();
  // Shows the status panel's texts anew in the language of the moment, from the record as it
  // is, changing nothing of it; nothing before the first refresh.
  void retranslate_status();
  void show_msg(const std::string& text);
  void flash_cg();
  void flash_blue();
  void flash_black();
  void play_se(const std::string& file);
  void play_bgm(const std::string& name);
  // Opens story chapter n in the story window; returns once its first text waits for "OK".
  // The one entry point to the story from the main window's handlers. False when the chapter
  // could not be read: the error box has shown and the main window stays as it was.
  bool open_story(int n);
  // What open_story runs; set by whoever owns the story window.
  void set_story_opener(std::function<bool(int)> opener);

  // Road (src/road/).
  // "すすむ": one metre forward, two footprints, then the step's event or the end of the road.
  void go_bClick();
  // "もどる": one metre back, four footprints, then the inn or perhaps the step's event.
  void back_bClick();
  // The random event of a step: enemy, trap, drugs, gold dust, curse, visitor or a quiet step.
  void step_event();
  // Loads a picture of cg into bak, then draw_bak.
  void show_pic(const std::string& file);
  // Copies bak's top-left 10 x 10 onto cg's 100 x 100, each pixel a 10 x 10 block.
  void draw_bak();
  // The steps of the walk and of the events.
  void clear_cg();
  void footprint(const std::string& text, int from, int spread, int pause_ms);
  void arrive_at_inn();
  void reach_road_end();
  void enemy_event();
  void visitor_event();
  void trap_event();
  // The fall into the pit: the picture slides up 13 times, then a long moment of falling.
  void fall_down();
  void blue_drug();
  void red_drug();
  void gold_dust();
  void curse();
  void quiet_step();
  // A find's picture, its name typed, then what it brings typed on the next line.
  void show_find(const char* picture, const char* found, const char* gain);

  // Fights (src/battle/).
  // "剣": the slash; in a fight the player's blow, then the rest of the turn.
  void ken_bClick();
  // "魔法(MP-2)": the heal.
  void magic_bClick();
  // "エクストラ(MP-5)": the job's power in a fight, the warp outside.
  void hatena_bClick();
  // The enemy's blow.
  void enemy_attack();
  // Settles the fight after a blow: the win, the death, or nothing.
  void judge();
  // Turns 100 experience into a level; announces the magic and the Extra.
  void lv_up();
  // The four yellow strokes of the sword over cg.
  void slash();
  // The sword's first blow: a hit, a miss or a critical hit.
  void sword_blow();
  // The master's second, weaker blow.
  void second_blow();
  // Shows the damage and takes it from the enemy.
  void hit_enemy(int damage);
  // After the player's action: judge, and while the fight goes on the enemy's answer.
  void end_of_turn();
  void win();
  // The picture of cg shrinks toward the centre in 51 frames.
  void shrink_picture();
  // bak's picture grows from the centre of cg in 51 frames until it fills it.
  void grow_picture();
  void win_experience();
  void win_money();
  void win_job_level();
  void count_win();
  void die();
  // A fight begins: the battle flag, the enemy's sound and the announcement typed.
  void enter_battle(const std::string& announcement);
  // The enemy met, once chosen: its number, its picture on cg, its name and level with the HP
  // they give, and the walking and land buttons hidden.
  void face_enemy(std::int32_t enemy_no, const std::string& picture, const std::string& name,
                  std::int32_t lv);
  // The walking and land buttons come back and the fight is over.
  void leave_battle();
  // "すすむ", "もどる" and "この土地を買う", which a fight hides.
  void set_walking_buttons_visible(bool visible);
  // Refuses a spell the player has too little MP for: the enemy does not answer. True when
  // refused.
  bool refuse_without_mp(int cost);
  // Heals by the job's table.
  void heal();
  // The Extra outside a fight: to the furthest owned plot.
  void warp();

  // Land and reincarnation (src/land/).
  // "この土地を買う" buys the plot, "宿を取る(-lv円)" rests at the inn, "転生" opens job_box.
  void tochi_bClick();
  void buy_land();
  void stay_at_inn();
  void open_temple();
  // The job buttons of job_box, one job each; all of them run reincarnate.
  void Button2Click();
  void bbClick();
  void Button4Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button13Click();
  void Button10Click();
  void Button11Click();
  void Button5Click();
  void Button9Click();
  void Button12Click();
  void job_ex_bClick();
  // Takes job n for its stones, after the player's yes.
  void reincarnate(int n);
  // "戻る": closes job_box.
  void Button14Click();

  toolkit::Timer& Timer1;
  // Timer1 stops after a tick whose refresh changed nothing, and the toolkit's next wake (input,
  // a box, a timer) starts it again. Off, it ticks for the whole run.
  bool sleep_when_idle = true;

 private:
  void connect_handlers();
  void show_record();
  // Eleven blinks, each half drawn at once and held 10 ms.
  void blink(const std::function<void()>& first_half, const std::function<void()>& second_half);
  void blink_message_line(toolkit::Color colour);

  toolkit::Platform& platform_;
  state::GameState& game_;
  state::tmy& my;
  state::GameFiles files_;
  sound::GameSound sound_;
  // What the status panel shows now; none before the first refresh.
  std::optional<StatusInputs> shown_;
  // The last refresh changed the record or a control.
  bool refresh_changed_ = true;
  std::function<bool(int)> story_opener_;
  // A close failed to save everything; the next failing close offers to quit without it.
  bool save_failed_ = false;
};

}  // namespace window
