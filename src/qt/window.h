#pragma once
// A top-level window: client area of the given size times its zoom, fixed, with a title bar that
// holds only a close box, centred on the screen at every show and every change of zoom. The zoom
// keys (qt/keys.h: Ctrl + "+", Ctrl + "-", Ctrl + "0") ask for a larger zoom, a smaller one and
// zoom 1; F1 asks for the help. The keys of toolkit/button_keys.h press their buttons of the
// window, each only when a click could reach it: shown, enabled, in the client area and not
// covered. No key reaches a button the player did not choose: the first focus goes only to a tab
// stop the player sees, and a focused control that hides or is disabled leaves the focus with the
// window.

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "qt/container.h"
#include "qt/live_pause.h"
#include "qt/zoom.h"
#include "toolkit/window.h"

namespace qt {

class WindowWidget final : public QWidget, public ZoomedWindow {
 public:
  explicit WindowWidget(const toolkit::WindowSpec& spec);
  // Runs when the player presses the close box.
  std::function<void()> on_close_box;
  int zoom() const override { return zoom_; }
  // Sizes the client area and places every control anew at the zoom.
  void set_zoom(int zoom);
  // The client area at the zoom.
  QSize client_size(int zoom) const { return logical_size_ * zoom; }
  // Whether a click could reach the button now: no box open, the button shown, enabled and in
  // sight.
  bool could_click(const QPushButton& button) const;
  // Whether the control's centre lies in the client area, not covered by another control.
  bool in_sight(const QWidget& control) const;
  // Runs when a screen reader presses one of the window's buttons.
  std::function<void(QPushButton& button)> on_screen_reader_press;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Gives the focus to the first visible tab stop inside the client area, else to the window.
  void take_first_focus();
  bool activated_before_ = false;
  QSize logical_size_;
  int zoom_ = 1;
};

class QtWindow final : public toolkit::Window, public QtContainer {
 public:
  // Closing the main window ends the program. A show waits for the window to be on the screen
  // as a pause of the game does.
  // Its buttons, its keys and the main window's close write what reaches the game to `notes`.
  QtWindow(const toolkit::WindowSpec& spec, const QString& pictures, bool main, LivePause& pause,
           const InputNotes& notes);
  void repaint() override;
  void show() override;
  void hide() override;
  bool visible() const override;
  bool close() override;
  // Closes the window as its close box does, but for good: the close handler runs (the main
  // window's saves the game) and the window closes whatever it answers. The main window ends the
  // program with status 0 when the handler agreed, else 1.
  void close_for_good();
  // The same at once, without a close event of the window system, which would first hand out
  // what the window system has queued: for when the display is gone.
  void close_for_good_at_once();
  void set_on_close(std::function<bool()> handler) override { on_close_ = std::move(handler); }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  WindowWidget& widget() const { return *widget_; }
  // Runs when the player asks for a zoom by the keyboard: +1 larger, -1 smaller, 0 zoom 1.
  void set_on_zoom_key(std::function<void(int step)> handler) { on_zoom_key_ = std::move(handler); }
  // Runs when the player asks for the help (qt/keys.h's kHelpKey).
  void set_on_help_key(std::function<void()> handler) { on_help_key_ = std::move(handler); }
  // Runs when the player asks for the other language (qt/keys.h's kLanguageKey).
  void set_on_language_key(std::function<void()> handler) { on_language_key_ = std::move(handler); }
  // Whether the window, with its frame, fits on its screen at the zoom.
  bool fits_screen(int zoom) const;
  // Takes the zoom, staying centred on the screen when shown.
  void set_zoom(int zoom);

 private:
  void centre_on_screen();
  void wait_until_exposed();
  void add_zoom_key(const QKeySequence& keys, int step);
  void add_help_key();
  void add_language_key();
  // Binds the key of toolkit/button_keys.h's name, alone and with the hurry modifier.
  void add_button_key(std::string_view name);
  // Presses the first button of the key in this window that a click could reach, as that click.
  void press_button_key(std::string_view name);

  std::unique_ptr<WindowWidget> widget_;
  bool main_;
  bool closing_for_good_ = false;
  LivePause& pause_;
  const InputNotes& notes_;
  std::function<bool()> on_close_;
  std::function<void(int step)> on_zoom_key_;
  std::function<void()> on_help_key_;
  std::function<void()> on_language_key_;
  std::string caption_;
};

}  // namespace qt
