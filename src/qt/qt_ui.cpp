#include "qt/qt_ui.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <algorithm>

#include "qt/dialogs.h"
#include "qt/display_text.h"
#include "qt/fonts.h"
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
  QApplication::setWindowIcon(stored_icon());
  QApplication::setDesktopFileName(kDesktopFileName);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  serve_gothic_face();
  QApplication::setFont(to_qfont(toolkit::Font{}));
  QApplication::setQuitOnLastWindowClosed(false);
  tooltip_font_ = QToolTip::font();
}

toolkit::Window& QtUi::make_window(const toolkit::WindowSpec& spec) {
  windows_.push_back(std::make_unique<QtWindow>(spec, pictures_, windows_.empty(), pause_));
  QtWindow& window = *windows_.back();
  window.set_on_zoom_key([this](int step) { zoom_key(step); });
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

void QtUi::zoom_key(int step) {
  set_zoom(step == 0 ? kMinZoom : zoom_ + step);
  if (on_zoom_chosen_) on_zoom_chosen_(zoom_);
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
      hurry_on_shift_ && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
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
// from there.
toolkit::Answer QtUi::confirm(const std::string& sjis_question) {
  wake_();
  toolkit::Answer answer = ask_confirmation(box_owner(), display_text(sjis_question));
  wake_();
  return answer;
}

void QtUi::message_box(const std::string& sjis_text) {
  wake_();
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::NoIcon);
  wake_();
}

void QtUi::error_box(const std::string& sjis_text) {
  wake_();
  show_message(box_owner(), title_, display_text(sjis_text), QMessageBox::Critical);
  wake_();
}

QWidget* QtUi::box_owner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& window : windows_) {
    if (window->visible()) return &window->widget();
  }
  return nullptr;
}

}  // namespace qt
