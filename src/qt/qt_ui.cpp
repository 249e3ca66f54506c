#include "qt/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <algorithm>
#include <cstdio>

#include "qt/accessibility.h"
#include "qt/dialogs.h"
#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/help_box.h"
#include "qt/keys.h"
#include "qt/utf8_characters.h"

namespace qt {

namespace {

// The menu entry's file name without ".desktop", which is also the game's AppStream id:
// Wayland's application id and the name by which the desktop finds the menu entry, and with it
// the icon, of a window.
const QString kDesktopFileName = QStringLiteral("org.zandoria.zandoria");

}  // namespace

QtUi::QtUi(const std::string& sjis_title, QString pictures)
    : pictures_(std::move(pictures)), title_(display_text(sjis_title)) {
  use_utf8_characters();
  install_accessibility();
  QApplication::setWindowIcon(stored_icon());
  QApplication::setDesktopFileName(kDesktopFileName);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  serve_gothic_face();
  QApplication::setFont(to_qfont(toolkit::Font{}));
  QApplication::setQuitOnLastWindowClosed(false);
  tooltip_font_ = QToolTip::font();
  input_notes_.set_press_hooks([this] { pay_owed_ticks(); }, [this] { owe_ticks(); });
  pause_.set_before_hand_back([this] { pay_owed_ticks(); });
  set_display_loss_check(x11_loss_check());
  pause_.set_display_lost([this] { return display_watch_->lost(); });
}

void QtUi::set_display_loss_check(std::function<bool()> lost) {
  display_watch_.reset();
  display_watch_ = std::make_unique<DisplayWatch>(std::move(lost), [this] { display_lost(); });
}

// As the replay tool plays presses, each timer that is on ticks between two presses: when the
// next press comes before a timer's tick since the last one (a press held during a pause and
// handed back right after the one before, two keys within one tick), the timer ticks first. So
// a press finds the caps that the game leaves to the status refresh done (an inn's HP and MP
// above their maxima). Presses made apart meet the ticks as they come.
void QtUi::owe_ticks() {
  for (const auto& timer : timers_) timer->owe_tick();
}

// Never inside a pause, where no tick may run.
void QtUi::pay_owed_ticks() {
  if (pause_.under_way()) return;
  for (const auto& timer : timers_) timer->pay_owed_tick();
}

void QtUi::press_for_screen_reader(QPushButton& button) {
  pause_.post([this, pressed = QPointer<QPushButton>(&button)] {
    input_notes_.before_press();
    auto* window = pressed ? dynamic_cast<WindowWidget*>(pressed->window()) : nullptr;
    if (window == nullptr || !window->could_click(*pressed)) return;
    wake_();
    pressed->click();
  });
}

toolkit::Window& QtUi::make_window(const toolkit::WindowSpec& spec) {
  windows_.push_back(
      std::make_unique<QtWindow>(spec, pictures_, windows_.empty(), pause_, input_notes_));
  QtWindow& window = *windows_.back();
  window.set_on_zoom_key([this](int step) { zoom_key(step); });
  window.set_on_help_key([this, &window] { show_help(window); });
  window.set_on_language_key([this] {
    if (on_language_key_) on_language_key_();
  });
  window.widget().on_screen_reader_press = [this](QPushButton& button) {
    press_for_screen_reader(button);
  };
  set_zoom(asked_zoom_);
  return window;
}

void QtUi::set_zoom(int zoom) {
  zoom = clamp_zoom(zoom);
  asked_zoom_ = zoom;
  auto fits = [this](int z) {
    return std::all_of(windows_.begin(), windows_.end(),
                       [z](const auto& window) { return window->fits_screen(z); });
  };
  while (zoom > kMinZoom && !fits(zoom)) --zoom;
  zoom_ = zoom;
  QToolTip::setFont(zoomed(tooltip_font_, zoom));
  for (const auto& window : windows_) window->set_zoom(zoom);
}

void QtUi::after_first_frame(std::function<void()> closure) {
  first_frame_ = std::make_unique<FirstFrame>(windows_.front()->widget(), std::move(closure));
}

void QtUi::set_title(const std::string& sjis_title) {
  title_ = display_text(sjis_title);
}

void QtUi::zoom_key(int step) {
  set_zoom(step == 0 ? kMinZoom : zoom_ + step);
  if (on_zoom_chosen_) on_zoom_chosen_(zoom_);
}

// The help is a box of its own, not the game's: unlike the game's boxes it does not wake the game
// as it opens and closes, no handler waits for it, and a close of the game meanwhile closes it
// first.
void QtUi::show_help(QtWindow& window) {
  if (ending_) return;
  qt::show_help(window.widget(), title_);
  pause_.box_closed();
  after_box();
}

toolkit::Timer& QtUi::make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) {
  auto woken_tick = [this, tick = std::move(on_tick)] {
    wake_();
    if (tick) tick();
  };
  timers_.push_back(std::make_unique<QtTimer>(interval_ms, enabled, std::move(woken_tick)));
  return *timers_.back();
}

toolkit::Timer& QtUi::make_pacing_timer(int interval_ms, bool enabled,
                                        std::function<void()> on_tick) {
  toolkit::Timer& timer = make_timer(interval_ms, false, std::move(on_tick));
  timers_.back()->set_speed([this] { return speed(); });
  timer.set_enabled(enabled);
  return timer;
}

toolkit::TimeSource QtUi::pause_time() {
  return {[] { return std::chrono::steady_clock::now(); },
          [this](toolkit::TimeSource::TimePoint end) { pause_.until(end); },
          [this] { return speed(); }};
}

// The keyboard as the window system has it now: a Shift pressed during a pause counts at once,
// although its key event waits for the handler's end like all input.
int QtUi::speed() const {
  bool hurried =
      hurry_on_shift_ && QGuiApplication::queryKeyboardModifiers().testFlag(kHurryModifier);
  return hurried ? kHurriedSpeed : 1;
}

void QtUi::set_on_wake(std::function<void()> wake) {
  if (wake) {
    wake_ = std::move(wake);
  } else {
    wake_ = [] {};
  }
}

// Each box wakes as it opens and again as it closes, since the handler that opened it goes on
// from there; the input held for the box's end comes once that handler has returned.
toolkit::Answer QtUi::confirm(const std::string& sjis_question) {
  if (ending_) {
    input_notes_.write("answer no");
    return toolkit::Answer::no;
  }
  wake_();
  toolkit::Answer answer = ask_confirmation(box_owner(), display_text(sjis_question));
  input_notes_.write(answer == toolkit::Answer::yes ? "answer yes" : "answer no");
  pause_.box_closed();
  wake_();
  after_box();
  return answer;
}

void QtUi::message_box(const std::string& sjis_text) {
  if (ending_) {
    write_message(sjis_text);
    return;
  }
  wake_();
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::NoIcon);
  pause_.box_closed();
  wake_();
  after_box();
}

void QtUi::error_box(const std::string& sjis_text) {
  if (ending_) {
    write_message(sjis_text);
    return;
  }
  wake_();
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::Critical);
  pause_.box_closed();
  wake_();
  after_box();
}

void QtUi::end_session() {
  if (ending_) return;
  ending_ = true;
  post([this] { close_for_good(); });
}

// A posted closure runs outside of every pause, but a box's own event loop runs it too, inside
// the handler that opened the box.
void QtUi::close_for_good() {
  if (ended_) return;
  if (QWidget* box = QApplication::activeModalWidget()) {
    box->close();
    return;
  }
  ended_ = true;
  windows_.front()->close_for_good();
}

// Runs at every turn of every event loop once the display is gone, and makes the game end
// without one: the turn inside a pause does nothing (the pause stops serving), and each other
// turn takes the next step, so that no loop turns in vain.
void QtUi::display_lost() {
  if (!display_gone_) {
    display_gone_ = true;
    ending_ = true;
    std::fputs("zandoria: the connection to the display broke; the game saves and ends\n", stderr);
    // What the display sent during a pause never reached the game, nor its recording: it goes
    // with the display, and cannot hold the close back.
    pause_.drop_held_input();
  }
  if (pause_.under_way()) return;
  // Neither the box nor the window waits for a close event: it would first hand out what the
  // window system queued before the loss.
  if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    box->reject();
    return;
  }
  if (ended_ || windows_.empty()) {
    QCoreApplication::exit(1);
    return;
  }
  ended_ = true;
  windows_.front()->close_for_good_at_once();
}

void QtUi::after_box() {
  if (ending_ && !ended_) post([this] { close_for_good(); });
}

// The game's texts keep the half-width katakana of their Shift-JIS days (ﾌｧｲﾙ); a terminal reads
// them in their usual full-width forms (ファイル).
void QtUi::write_message(const std::string& sjis_text) const {
  const QString text = display_text(sjis_text)
                           .replace(QChar(u'\n'), QChar(u' '))
                           .normalized(QString::NormalizationForm_KC);
  std::fprintf(stderr, "zandoria: %s\n", text.toUtf8().constData());
}

QWidget* QtUi::box_owner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& window : windows_) {
    if (window->visible()) return &window->widget();
  }
  return nullptr;
}

}  // namespace qt
