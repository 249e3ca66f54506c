#pragma once
// The toolkit layer on Qt 6 Widgets. Every window draws the same on every desktop: the Fusion
// style with its own palette, and the game's gothic face served by IPAPGothic. All windows share
// one zoom; the dialogs keep the desktop's size at every zoom. Every window shows the game's
// icon, and the desktop matches them to its menu entry, org.zandoria.zandoria.desktop.

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qt/display_watch.h"
#include "qt/first_frame.h"
#include "qt/input_notes.h"
#include "qt/input_watch.h"
#include "qt/live_pause.h"
#include "qt/picture_files.h"
#include "qt/timer.h"
#include "qt/window.h"
#include "toolkit/clock.h"
#include "toolkit/ui.h"

namespace qt {

// How much shorter the pauses are while the player holds Shift, when the windows let the player
// hurry the game.
constexpr int kHurriedSpeed = 8;

class QtUi final : public toolkit::Ui {
 public:
  // Needs the application object. The application's title (Shift-JIS) is the caption of the
  // message boxes. The pictures stored with the program (<name>.bmp) are read from the folder
  // `pictures`: those built into the executable unless a test gives its own. Makes the C
  // library's character type UTF-8, for the windows' titles (qt/utf8_characters.h).
  explicit QtUi(const std::string& sjis_title, QString pictures = kStoredPictures);
  // The first window made is the main window: closing it ends the program.
  toolkit::Window& make_window(const toolkit::WindowSpec& spec) override;
  toolkit::Timer& make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) override;
  // Ticks kHurriedSpeed times as often while the player hurries the game.
  toolkit::Timer& make_pacing_timer(int interval_ms, bool enabled,
                                    std::function<void()> on_tick) override;
  toolkit::Answer confirm(const std::string& sjis_question) override;
  void message_box(const std::string& sjis_text) override;
  void error_box(const std::string& sjis_text) override;
  void set_on_wake(std::function<void()> wake) override;

  // The time of the game's clock: its pauses wait in the event loop, serving the window system
  // (LivePause), and they are hurried while the player holds Shift if set_hurry_on_shift.
  toolkit::TimeSource pause_time();
  // Runs the closure on the UI thread once no handler runs (its pauses hold it). Safe to call
  // from any thread: how the sound's notifications reach the game.
  void post(std::function<void()> closure) { pause_.post(std::move(closure)); }
  // Whether holding Shift hurries the pauses and the pacing timers; off by default, so that the
  // benchmark measures the pauses as the game asks for them.
  void set_hurry_on_shift(bool on) { hurry_on_shift_ = on; }
  // kHurriedSpeed while the player hurries the game, else 1.
  int speed() const;

  int zoom() const { return zoom_; }
  // Zooms every window, made or to be made, by the largest zoom up to `zoom` at which each
  // fits on its screen (the windows made later may lower it).
  void set_zoom(int zoom);
  // Runs the closure once the main window, made before, has drawn its first frame: for what
  // the game needs soon but not to be seen.
  void after_first_frame(std::function<void()> closure);
  // Ends the game as a desktop's logout asks (qt::EndSignals): once no handler runs, the main
  // window closes for good (QtWindow::close_for_good): the game saves, and the program ends with
  // status 0, or 1 when the save failed. A pause holds the close until its handler has returned;
  // a box open meanwhile closes as its close box would (a question answers no) and the close
  // follows once the handler that opened it has returned. From now on no box is shown: a
  // question answers no at once, and a message's text goes to standard error.
  void end_session();

  // What tells the display's loss (qt/display_watch.h): the X connection's failure unless a
  // test gives its own. Once it is lost the game ends as end_session() ends it, without waiting
  // for a turn of the event loop that the display's input would bring: a pause serves nothing
  // and sleeps to its end, a box open closes as its close box would, and once no handler runs
  // the main window closes for good.
  void set_display_loss_check(std::function<bool()> lost);

  // Receives, as lines of the replay tool's script, every press, answer and close that reaches
  // the game (qt/input_notes.h).
  void set_on_input(std::function<void(const std::string& line)> writer) {
    input_notes_.set_writer(std::move(writer));
  }

  // Runs with the zoom reached when the player changed it by the keyboard.
  void set_on_zoom_chosen(std::function<void(int zoom)> handler) {
    on_zoom_chosen_ = std::move(handler);
  }
  // The caption of the message boxes and the help box, as the constructor's title.
  void set_title(const std::string& sjis_title);
  // Runs when the player presses the language's key (qt/keys.h) in either window, at any
  // moment, during a pause too.
  void set_on_language_key(std::function<void()> handler) { on_language_key_ = std::move(handler); }

 private:
  // After a press's handler has returned, every timer owes a tick, which it pays before the
  // next press unless it has ticked meanwhile.
  void owe_ticks();
  void pay_owed_ticks();
  void zoom_key(int step);
  // Opens the help box over the window (qt/help_box.h): no handler of the game runs for it.
  void show_help(QtWindow& window);
  // A button pressed by a screen reader: once no handler runs, a wake and a click of the button,
  // when a click could reach it then.
  void press_for_screen_reader(QPushButton& button);
  // The step of end_session that waits for no handler to run.
  void close_for_good();
  // What each turn of an event loop does once the display is gone.
  void display_lost();
  // What a box does once closed while the game ends: the close it held comes next.
  void after_box();
  // A message of a box while the game ends: on standard error, its half-width katakana in their
  // full-width forms.
  void write_message(const std::string& sjis_text) const;

  // The window the boxes belong to: the active one, else the first one shown.
  QWidget* box_owner() const;

  // Runs as an input event or a tick begins and as a box opens and closes; does nothing until
  // one is set.
  std::function<void()> wake_ = [] {};
  InputNotes input_notes_;
  InputWatch input_watch_{wake_};
  LivePause pause_;
  bool hurry_on_shift_ = false;
  QString pictures_;
  QString title_;
  std::vector<std::unique_ptr<QtWindow>> windows_;
  std::vector<std::unique_ptr<QtTimer>> timers_;
  int asked_zoom_ = 1;
  int zoom_ = 1;
  QFont tooltip_font_;
  std::function<void(int zoom)> on_zoom_chosen_;
  std::function<void()> on_language_key_;
  std::unique_ptr<FirstFrame> first_frame_;
  // The game ends (end_session, or the display is gone); the main window closed for good.
  bool ending_ = false;
  bool ended_ = false;
  bool display_gone_ = false;
  std::unique_ptr<DisplayWatch> display_watch_;
};

}  // namespace qt
