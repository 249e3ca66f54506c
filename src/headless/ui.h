#pragma once
// The window toolkit in memory. Every control remembers its state and writes each change to
// the tape; the dialogs answer from a script and write their texts to the tape.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless/tape.h"
#include "toolkit/gauge_model.h"
#include "toolkit/ui.h"

namespace headless {

class Window;
class Label;

// Settings of the in-memory toolkit, shared by its windows and controls.
struct UiOptions {
  // When set, pictures load only from files that exist.
  bool files_must_exist = false;
};

// State shared by every fake control: its name, place, visibility and parent.
class ControlState {
 public:
  ControlState(Tape& tape, std::string name, toolkit::Geometry geometry, bool visible,
               const ControlState* parent)
      : tape_(tape),
        name_(std::move(name)),
        geometry_(geometry),
        visible_(visible),
        parent_(parent) {}
  virtual ~ControlState() = default;

  const std::string& name() const { return name_; }
  const ControlState* parent() const { return parent_; }
  // Place inside the parent and size.
  const toolkit::Geometry& placement() const { return geometry_; }
  // The name of the window the control lies in.
  const std::string& window_name() const {
    return parent_ == nullptr ? name_ : parent_->window_name();
  }
  // Shown, and every box and window around it shown too.
  virtual bool showing() const { return visible_ && (parent_ == nullptr || parent_->showing()); }

 protected:
  void set_visible_state(bool shown);
  void move_state(int left, int top);
  void record(const std::string& what) { tape_.add(name_ + "." + what); }

  Tape& tape_;
  std::string name_;
  toolkit::Geometry geometry_;
  bool visible_;
  const ControlState* parent_;
};

class Canvas final : public toolkit::Canvas {
 public:
  Canvas(Tape& tape, std::string owner) : tape_(tape), owner_(std::move(owner)) {}
  void set_brush_color(toolkit::Color c) override;
  void set_pen_color(toolkit::Color c) override;
  void set_pen_width(int width) override;
  void set_font_color(toolkit::Color c) override;
  void set_font_size(int points) override;
  void set_font_style(unsigned style) override;
  void rectangle(const toolkit::Rect& r) override;
  void move_to(int x, int y) override;
  void line_to(int x, int y) override;
  void text_out(int x, int y, const std::string& sjis) override;
  void copy_rect(const toolkit::Rect& dest, toolkit::Canvas& source,
                 const toolkit::Rect& src_rect) override;
  const std::string& owner() const { return owner_; }

  toolkit::Color brush = 0xFFFFFF;
  toolkit::Color pen = 0x000000;
  int pen_width = 1;
  toolkit::Color font_color = 0x000000;
  int font_size = 9;
  unsigned font_style = 0;

 private:
  void record(const std::string& what) { tape_.add(owner_ + ": " + what); }
  Tape& tape_;
  std::string owner_;
};

class Label final : public toolkit::Label, public ControlState {
 public:
  Label(Tape& tape, const toolkit::LabelSpec& spec, const ControlState* parent);
  void set_visible(bool shown) override { set_visible_state(shown); }
  bool visible() const override { return visible_; }
  void move(int left, int top) override { move_state(left, top); }
  toolkit::Geometry geometry() const override { return geometry_; }
  // Every setting, changed or not, is a typed event, as a frame of typing between
  // set_typing(true) and set_typing(false).
  void set_text(const std::string& sjis) override;
  void set_typing(bool typing) override;
  const std::string& text() const override { return text_; }
  void set_color(toolkit::Color background) override;
  toolkit::Color color() const override { return color_; }
  void set_font_color(toolkit::Color c) override;
  toolkit::Color font_color() const override { return font_color_; }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  const toolkit::LabelSpec& spec() const { return spec_; }

 private:
  toolkit::LabelSpec spec_;
  std::string text_;
  bool typing_ = false;
  toolkit::Color color_;
  toolkit::Color font_color_;
};

class Button final : public toolkit::Button, public ControlState {
 public:
  Button(Tape& tape, const toolkit::ButtonSpec& spec, const ControlState* parent,
         const std::function<void()>& wake);
  void set_visible(bool shown) override { set_visible_state(shown); }
  bool visible() const override { return visible_; }
  void move(int left, int top) override { move_state(left, top); }
  toolkit::Geometry geometry() const override { return geometry_; }
  void set_text(const std::string& sjis) override;
  const std::string& text() const override { return text_; }
  void set_on_click(std::function<void()> handler) override { on_click_ = std::move(handler); }
  // The caption as set_text does; the tooltip and the accessible name in spec().
  void retranslate(const toolkit::Retranslation& retranslation) override;
  // Wakes the toolkit and runs the click handler as a press of the button would, whether or
  // not it is reachable.
  void click();
  const toolkit::ButtonSpec& spec() const { return spec_; }

 private:
  toolkit::ButtonSpec spec_;
  std::string text_;
  std::function<void()> on_click_;
  const std::function<void()>& wake_;
};

class Picture final : public toolkit::Picture, public ControlState {
 public:
  Picture(Tape& tape, const toolkit::PictureSpec& spec, const ControlState* parent,
          const UiOptions& options);
  void set_visible(bool shown) override { set_visible_state(shown); }
  bool visible() const override { return visible_; }
  void move(int left, int top) override { move_state(left, top); }
  toolkit::Geometry geometry() const override { return geometry_; }
  toolkit::Canvas& canvas() override { return canvas_; }
  bool load(const std::filesystem::path& file) override;
  void clear() override;
  Canvas& fake_canvas() { return canvas_; }
  // The file name of the picture last loaded, empty when none or cleared.
  const std::string& loaded() const { return loaded_; }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  const toolkit::PictureSpec& spec() const { return spec_; }

 private:
  toolkit::PictureSpec spec_;
  Canvas canvas_;
  const UiOptions& options_;
  std::string loaded_;
};

class Gauge final : public toolkit::Gauge, public ControlState {
 public:
  Gauge(Tape& tape, const toolkit::GaugeSpec& spec, const ControlState* parent);
  void set_visible(bool shown) override { set_visible_state(shown); }
  bool visible() const override { return visible_; }
  void move(int left, int top) override { move_state(left, top); }
  toolkit::Geometry geometry() const override { return geometry_; }
  void set_progress(int value) override;
  void set_max_value(int maximum) override;
  int progress() const override { return model_.progress(); }
  int max_value() const override { return model_.max_value(); }
  int percent() const { return model_.percent(); }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  const toolkit::GaugeSpec& spec() const { return spec_; }

 private:
  void record_percent(int before);
  toolkit::GaugeSpec spec_;
  toolkit::GaugeModel model_;
};

// Controls are kept by name across the whole window, so a test finds any of them directly.
class Container : public virtual toolkit::Container {
 public:
  Container(Tape& tape, Window& window, const ControlState* self)
      : tape_(tape), window_(window), self_(self) {}
  toolkit::Label& add_label(const toolkit::LabelSpec& spec) override;
  toolkit::Button& add_button(const toolkit::ButtonSpec& spec) override;
  toolkit::Picture& add_picture(const toolkit::PictureSpec& spec) override;
  toolkit::Gauge& add_gauge(const toolkit::GaugeSpec& spec) override;
  toolkit::GroupBox& add_group(const toolkit::GroupSpec& spec) override;

 private:
  Tape& tape_;
  Window& window_;
  const ControlState* self_;
};

class GroupBox final : public toolkit::GroupBox, public ControlState, public Container {
 public:
  GroupBox(Tape& tape, Window& window, const toolkit::GroupSpec& spec, const ControlState* parent);
  void set_visible(bool shown) override { set_visible_state(shown); }
  bool visible() const override { return visible_; }
  void move(int left, int top) override { move_state(left, top); }
  toolkit::Geometry geometry() const override { return geometry_; }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  const toolkit::GroupSpec& spec() const { return spec_; }

 private:
  toolkit::GroupSpec spec_;
};

class Window final : public toolkit::Window, public ControlState, public Container {
 public:
  Window(Tape& tape, const toolkit::WindowSpec& spec, const UiOptions& options,
         const std::function<void()>& wake);
  void repaint() override;
  void show() override;
  void hide() override;
  bool visible() const override { return visible_; }
  bool close() override;
  void set_on_close(std::function<bool()> handler) override { on_close_ = std::move(handler); }
  // A new caption writes "caption <text>" to the tape, then each control retranslates in the
  // order it was made.
  void retranslate(const toolkit::Retranslation& retranslation) override;
  bool closed() const { return closed_; }
  const toolkit::WindowSpec& spec() const { return spec_; }

  Label& label(const std::string& name) const { return find<Label>(name); }
  Button& button(const std::string& name) const { return find<Button>(name); }
  Picture& picture(const std::string& name) const { return find<Picture>(name); }
  Gauge& gauge(const std::string& name) const { return find<Gauge>(name); }
  GroupBox& group(const std::string& name) const { return find<GroupBox>(name); }
  bool has(const std::string& name) const { return controls_.count(name) > 0; }
  // The names of the controls in the order they were made.
  const std::vector<std::string>& names() const { return order_; }
  ControlState& control(const std::string& name) const;

  template <class T>
  T& adopt(std::unique_ptr<T> control, const std::string& name) {
    T& ref = *control;
    controls_[name] = std::move(control);
    order_.push_back(name);
    return ref;
  }
  const UiOptions& options() const { return options_; }
  // The toolkit's wake, run by every input event: a click or the close box.
  const std::function<void()>& wake() const { return wake_; }

 private:
  template <class T>
  T& find(const std::string& name) const {
    auto* found = dynamic_cast<T*>(&control(name));
    if (found == nullptr) throw std::invalid_argument("control of another kind: " + name);
    return *found;
  }

  toolkit::WindowSpec spec_;
  const UiOptions& options_;
  const std::function<void()>& wake_;
  std::map<std::string, std::unique_ptr<ControlState>> controls_;
  std::vector<std::string> order_;
  std::function<bool()> on_close_;
  bool closed_ = false;
};

// Switching the timer on or off writes "timer <interval> on" or "off" to the tape.
class Timer final : public toolkit::Timer {
 public:
  Timer(Tape& tape, int interval_ms, bool enabled, std::function<void()> on_tick)
      : tape_(tape), interval_ms_(interval_ms), enabled_(enabled), on_tick_(std::move(on_tick)) {}
  void set_enabled(bool on) override;
  bool enabled() const override { return enabled_; }
  int interval_ms() const { return interval_ms_; }
  // One tick, if the timer is on.
  void tick();
  // The ticks that ran.
  int ticks() const { return ticks_; }

 private:
  Tape& tape_;
  int interval_ms_;
  int ticks_ = 0;
  bool enabled_;
  std::function<void()> on_tick_;
};

class Ui final : public toolkit::Ui {
 public:
  explicit Ui(Tape& tape) : tape_(tape) {}
  toolkit::Window& make_window(const toolkit::WindowSpec& spec) override;
  toolkit::Timer& make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) override;
  toolkit::Answer confirm(const std::string& sjis_question) override;
  void message_box(const std::string& sjis_text) override;
  void error_box(const std::string& sjis_text) override;
  void set_on_wake(std::function<void()> wake) override;

  // Answers for the next confirmations, in order; a confirmation without one throws.
  Ui& answer(toolkit::Answer a) {
    answers_.push_back(a);
    return *this;
  }
  std::size_t unused_answers() const { return answers_.size(); }
  void clear_answers() { answers_.clear(); }
  // Runs inside every confirmation, after its wake and before it is answered (the timer keeps
  // ticking there).
  std::function<void()> while_asking;

  Window& window(const std::string& name) const;
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& questions() const { return questions_; }
  // The windows in the order they were made.
  const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }
  UiOptions options;

 private:
  Tape& tape_;
  // Runs as a click, a close box or a tick begins and as a box opens and closes; does nothing
  // until one is set.
  std::function<void()> wake_ = [] {};
  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::deque<toolkit::Answer> answers_;
  std::vector<std::string> errors_;
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
};

// A colour as the tape writes it: 0xBBGGRR with six hex digits.
std::string color_text(toolkit::Color c);

}  // namespace headless
