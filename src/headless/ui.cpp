/*
 * Keeps windows and controls as plain state, with nothing drawn. A change is written to the tape
 * as text, and those a player would notice also go out as typed events. Containers create controls
 * and give them to their window, which finds them by name. Input comes from the caller, through
 * click, tick, close and the scripted answers; the wake callback runs before the game's own
 * handler, so whoever drives the game learns that it is about to act.
 */
#include "headless/ui.h"

#include <cstdio>

#include "base/sjis.h"

namespace headless {

std::string color_text(toolkit::Color c) {
  char buffer[16];
  // The mask keeps the low 24 bits, so 255 gives "0x0000FF"; those 8 characters and the terminator
  // fit the buffer.
  std::snprintf(buffer, sizeof buffer, "0x%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buffer;
}

namespace {

std::string rect_text(const toolkit::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

}  // namespace

void ControlState::set_visible_state(bool shown) {
  // Setting the same state again leaves no trace, so the tape shows real changes only. The flag is
  // the control's own; a parent's visibility is not looked at here.
  if (visible_ == shown) return;
  visible_ = shown;
  record(shown ? "show" : "hide");
  tape_.happened(VisibilityChanged{this, shown});
}

void ControlState::move_state(int left, int top) {
  // A move to the present place is not recorded; width and height are never touched here.
  if (geometry_.left == left && geometry_.top == top) return;
  geometry_.left = left;
  geometry_.top = top;
  record("move " + std::to_string(left) + "," + std::to_string(top));
}

// Unlike the label's setters, the canvas setters record repeated values too: setting black twice
// gives two entries. The tape therefore shows the drawing calls as they were made.
void Canvas::set_brush_color(toolkit::Color c) {
  brush = c;
  record("brush " + color_text(c));
}
void Canvas::set_pen_color(toolkit::Color c) {
  pen = c;
  record("pen " + color_text(c));
}
void Canvas::set_pen_width(int width) {
  pen_width = width;
  record("pen_width " + std::to_string(width));
}
void Canvas::set_font_color(toolkit::Color c) {
  font_color = c;
  record("font_color " + color_text(c));
}
void Canvas::set_font_size(int points) {
  font_size = points;
  record("font_size " + std::to_string(points));
}
void Canvas::set_font_style(unsigned style) {
  font_style = style;
  record("font_style " + std::to_string(style));
}
void Canvas::rectangle(const toolkit::Rect& r) {
  record("rectangle " + rect_text(r));
}
void Canvas::move_to(int x, int y) {
  record("move_to " + std::to_string(x) + "," + std::to_string(y));
}
void Canvas::line_to(int x, int y) {
  record("line_to " + std::to_string(x) + "," + std::to_string(y));
}
void Canvas::text_out(int x, int y, const std::string& sjis) {
  record("text_out " + std::to_string(x) + "," + std::to_string(y) + " " + sjis::to_utf8(sjis));
}
void Canvas::copy_rect(const toolkit::Rect& dest, toolkit::Canvas& source,
                       const toolkit::Rect& src_rect) {
  // No pixels are copied. The cast is there to name the picture the copy came from; a canvas of
  // another kind is written as "?".
  auto* from = dynamic_cast<Canvas*>(&source);
  std::string source_name = from != nullptr ? from->owner() : "?";
  record("copy_rect " + rect_text(dest) + " <- " + source_name + " " + rect_text(src_rect));
}

Label::Label(Tape& tape, const toolkit::LabelSpec& spec, const ControlState* parent)
    : ControlState(tape, spec.name, spec.geometry, spec.visible, parent),
      spec_(spec),
      text_(spec.text),
      color_(spec.background.value_or(0xFFFFFF)),
      font_color_(spec.font.color) {}

void Label::set_text(const std::string& sjis) {
  // Sent before the comparison, so an observer hears of a text that is set again unchanged, while
  // the tape gets an entry only when the text differs. The typing flag at this moment decides how
  // the event is marked.
  tape_.happened(TextSet{this, sjis, typing_ ? TextWay::typed : TextWay::at_once});
  if (text_ == sjis) return;
  text_ = sjis;
  record("text " + sjis::to_utf8(sjis));
}

void Label::retranslate(const toolkit::Retranslation& retranslation) {
  spec_.accessible_name = retranslation(spec_.accessible_name);
  const std::string text = retranslation(text_);
  // Without this test, set_text would send a TextSet event even for a text that the new language
  // leaves as it was.
  if (text != text_) set_text(text);
}

void Label::set_typing(bool typing) {
  // Only the step from typing to not typing counts as an end; a second set_typing(false) sends
  // nothing.
  bool ended = typing_ && !typing;
  typing_ = typing;
  if (ended) tape_.happened(TypingEnded{this});
}

void Label::set_color(toolkit::Color background) {
  if (color_ == background) return;
  color_ = background;
  record("color " + color_text(background));
}

void Label::set_font_color(toolkit::Color c) {
  if (font_color_ == c) return;
  font_color_ = c;
  record("font_color " + color_text(c));
}

Button::Button(Tape& tape, const toolkit::ButtonSpec& spec, const ControlState* parent,
               const std::function<void()>& wake)
    : ControlState(tape, spec.name, spec.geometry, spec.visible, parent),
      spec_(spec),
      text_(spec.text),
      wake_(wake) {}

void Button::set_text(const std::string& sjis) {
  if (text_ == sjis) return;
  text_ = sjis;
  record("text " + sjis::to_utf8(sjis));
}

void Button::retranslate(const toolkit::Retranslation& retranslation) {
  spec_.hint = retranslation(spec_.hint);
  spec_.accessible_name = retranslation(spec_.accessible_name);
  set_text(retranslation(text_));
}

// Does not ask whether the button is shown or covered: a caller that wants a player's limits must
// check reachable() first.
void Button::click() {
  wake_();
  if (on_click_) on_click_();
}

Picture::Picture(Tape& tape, const toolkit::PictureSpec& spec, const ControlState* parent,
                 const UiOptions& options)
    : ControlState(tape, spec.name, spec.geometry, spec.visible, parent),
      spec_(spec),
      canvas_(tape, spec.name),
      options_(options) {}

bool Picture::load(const std::filesystem::path& file) {
  // With the error code, a file system error counts as a missing file instead of throwing. A
  // failed load keeps the earlier loaded_ name. When files need not exist, the load succeeds
  // whatever the path.
  std::error_code error;
  if (options_.files_must_exist && !std::filesystem::is_regular_file(file, error)) {
    record("load failed " + file.filename().string());
    return false;
  }
  loaded_ = file.filename().string();
  record("load " + loaded_);
  tape_.happened(PictureLoaded{this, loaded_});
  return true;
}

void Picture::retranslate(const toolkit::Retranslation& retranslation) {
  spec_.accessible_name = retranslation(spec_.accessible_name);
}

void Picture::clear() {
  loaded_.clear();
  record("clear");
}

Gauge::Gauge(Tape& tape, const toolkit::GaugeSpec& spec, const ControlState* parent)
    : ControlState(tape, spec.name, spec.geometry, spec.visible, parent), spec_(spec) {}

void Gauge::retranslate(const toolkit::Retranslation& retranslation) {
  spec_.accessible_name = retranslation(spec_.accessible_name);
}

void Gauge::record_percent(int before) {
  // The percentage is compared, not the raw values, so a change too small to alter it leaves no
  // entry. Both setters must read the percentage before they touch the model.
  if (model_.percent() != before) record("percent " + std::to_string(model_.percent()));
}

void Gauge::set_progress(int value) {
  int before = model_.percent();
  model_.set_progress(value);
  record_percent(before);
}

void Gauge::set_max_value(int maximum) {
  int before = model_.percent();
  model_.set_max_value(maximum);
  record_percent(before);
}

toolkit::Label& Container::add_label(const toolkit::LabelSpec& spec) {
  // The window adopts the control even when a group box creates it, so names are looked up per
  // window and not per box. self_ becomes the parent, which placement and covering are worked out
  // from.
  return window_.adopt(std::make_unique<Label>(tape_, spec, self_), spec.name);
}

toolkit::Button& Container::add_button(const toolkit::ButtonSpec& spec) {
  return window_.adopt(std::make_unique<Button>(tape_, spec, self_, window_.wake()), spec.name);
}

toolkit::Picture& Container::add_picture(const toolkit::PictureSpec& spec) {
  return window_.adopt(std::make_unique<Picture>(tape_, spec, self_, window_.options()), spec.name);
}

toolkit::Gauge& Container::add_gauge(const toolkit::GaugeSpec& spec) {
  return window_.adopt(std::make_unique<Gauge>(tape_, spec, self_), spec.name);
}

toolkit::GroupBox& Container::add_group(const toolkit::GroupSpec& spec) {
  return window_.adopt(std::make_unique<GroupBox>(tape_, window_, spec, self_), spec.name);
}

GroupBox::GroupBox(Tape& tape, Window& window, const toolkit::GroupSpec& spec,
                   const ControlState* parent)
    : ControlState(tape, spec.name, spec.geometry, spec.visible, parent),
      Container(tape, window, this),
      spec_(spec) {}

void GroupBox::retranslate(const toolkit::Retranslation& retranslation) {
  spec_.caption = retranslation(spec_.caption);
  spec_.accessible_name = retranslation(spec_.accessible_name);
}

Window::Window(Tape& tape, const toolkit::WindowSpec& spec, const UiOptions& options,
               const std::function<void()>& wake)
    : ControlState(tape, spec.name, toolkit::Geometry{0, 0, spec.client_width, spec.client_height},
                   false, nullptr),
      Container(tape, *this, this),
      spec_(spec),
      options_(options),
      wake_(wake) {}

ControlState& Window::control(const std::string& name) const {
  auto found = controls_.find(name);
  // An unknown name throws, so a caller that is unsure asks has() first, as key_button does.
  if (found == controls_.end()) throw std::invalid_argument("no control named " + name);
  return *found->second;
}

void Window::retranslate(const toolkit::Retranslation& retranslation) {
  const std::string caption = retranslation(spec_.caption);
  // The caption is recorded only when it changes, as with the texts of labels and buttons.
  if (caption != spec_.caption) {
    spec_.caption = caption;
    record("caption " + sjis::to_utf8(caption));
  }
  // Controls inside group boxes get their turn here as well, since the window adopted them; a box
  // retranslates just its own caption and name.
  for (const std::string& name : order_) {
    if (auto* control = dynamic_cast<toolkit::Control*>(controls_.at(name).get())) {
      control->retranslate(retranslation);
    }
  }
}

void Window::repaint() {
  record("repaint");
}

void Window::show() {
  set_visible_state(true);
}

void Window::hide() {
  set_visible_state(false);
}

bool Window::close() {
  // Closing again reports success without waking anyone, calling the handler or adding an entry.
  if (closed_) return true;
  wake_();
  // The handler may refuse: the window then stays as it is, and false goes back to the caller.
  // With no handler the window closes.
  if (on_close_ && !on_close_()) return false;
  closed_ = true;
  set_visible_state(false);
  record("close");
  return true;
}

void Timer::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  tape_.add("timer " + std::to_string(interval_ms_) + (on ? " on" : " off"));
  tape_.happened(TimerSwitched{interval_ms_, on});
}

void Timer::tick() {
  // Time does not drive the timer; the caller does. A tick while it is off is neither counted nor
  // passed on.
  if (!enabled_) return;
  ++ticks_;
  if (on_tick_) on_tick_();
}

toolkit::Window& Ui::make_window(const toolkit::WindowSpec& spec) {
  // The window is held by pointer, so the reference returned here stays good when windows_ grows.
  windows_.push_back(std::make_unique<Window>(tape_, spec, options, wake_));
  return *windows_.back();
}

toolkit::Timer& Ui::make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) {
  // Wraps the handler so that every tick wakes first, even when no handler was given.
  auto woken_tick = [this, tick = std::move(on_tick)] {
    wake_();
    if (tick) tick();
  };
  timers_.push_back(std::make_unique<Timer>(tape_, interval_ms, enabled, std::move(woken_tick)));
  return *timers_.back();
}

void Ui::set_on_wake(std::function<void()> wake) {
  if (wake) {
    wake_ = std::move(wake);
  } else {
    // An empty std::function throws when called, so a callback that does nothing takes its place
    // and wake_() needs no test.
    wake_ = [] {};
  }
}

toolkit::Answer Ui::confirm(const std::string& sjis_question) {
  std::string text = sjis::to_utf8(sjis_question);
  // Wakes twice for one question, once as it appears and once as it is answered.
  wake_();
  questions_.push_back(text);
  tape_.add("confirm " + text);
  tape_.happened(Asked{sjis_question});
  // Runs while the question is open, before the answers are looked at.
  if (while_asking) while_asking();
  // An unscripted question throws instead of guessing an answer; by now it is already on the tape,
  // which helps to find it. Answers are used up in order, one per question.
  if (answers_.empty()) throw std::logic_error("confirmation without a scripted answer: " + text);
  toolkit::Answer a = answers_.front();
  answers_.pop_front();
  wake_();  // the player's answer
  return a;
}

void Ui::message_box(const std::string& sjis_text) {
  wake_();
  messages_.push_back(sjis::to_utf8(sjis_text));
  tape_.add("message " + messages_.back());
  tape_.happened(MessageBoxShown{sjis_text});
  // The second wake stands for the player dismissing the box, which here happens at once.
  wake_();
}

void Ui::error_box(const std::string& sjis_text) {
  wake_();
  errors_.push_back(sjis::to_utf8(sjis_text));
  tape_.add("error " + errors_.back());
  tape_.happened(ErrorBoxShown{sjis_text});
  wake_();
}

Window& Ui::window(const std::string& name) const {
  // The first window made with the name wins if two share it.
  for (const auto& w : windows_) {
    if (w->name() == name) return *w;
  }
  throw std::invalid_argument("no window named " + name);
}

}  // namespace headless
