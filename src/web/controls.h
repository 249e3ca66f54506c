#pragma once
// The controls of the web face. Each keeps a control of the in-memory toolkit as its model: a
// change goes to the model first, which keeps the state and tells what happened exactly as the
// replay tool sees it, and then to the control's element of the page, when it shows something
// new there.

#include <filesystem>
#include <functional>
#include <string>

#include "headless/ui.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace web {

class Ui;

// The colour argument of the page's calls: the colour, or -1 for none.
int color_argument(const std::optional<toolkit::Color>& color);

class Label final : public toolkit::Label {
 public:
  Label(headless::Label& model, int element);
  void set_visible(bool shown) override;
  bool visible() const override { return model_.visible(); }
  void move(int left, int top) override;
  toolkit::Geometry geometry() const override { return model_.geometry(); }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  void set_text(const std::string& sjis) override;
  void set_typing(bool typing) override;
  const std::string& text() const override { return model_.text(); }
  void set_color(toolkit::Color background) override;
  toolkit::Color color() const override { return model_.color(); }
  void set_font_color(toolkit::Color c) override;
  toolkit::Color font_color() const override { return model_.font_color(); }
  // Shows the model's texts, after the model was retranslated.
  void show_texts();

 private:
  void show_text();
  void show_colors();
  headless::Label& model_;
  int element_;
  bool typing_ = false;
  // A label that types (a message line) is announced to the screen reader whenever it shows a
  // whole new text.
  bool types_ = false;
  std::string shown_;
};

class Button final : public toolkit::Button {
 public:
  // The button's glyph (spec.glyph) is read from the file `glyph`.
  Button(headless::Button& model, int element, const std::filesystem::path& glyph);
  void set_visible(bool shown) override;
  bool visible() const override { return model_.visible(); }
  void move(int left, int top) override;
  toolkit::Geometry geometry() const override { return model_.geometry(); }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  void set_text(const std::string& sjis) override;
  const std::string& text() const override { return model_.text(); }
  void set_on_click(std::function<void()> handler) override;
  void show_texts();
  headless::Button& model() { return model_; }

 private:
  headless::Button& model_;
  int element_;
};

class Canvas final : public toolkit::Canvas {
 public:
  Canvas(headless::Canvas& model, int element, std::function<void()> before_drawing)
      : model_(model), element_(element), before_drawing_(std::move(before_drawing)) {}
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

 private:
  headless::Canvas& model_;
  int element_;
  std::function<void()> before_drawing_;
  int pen_x_ = 0;
  int pen_y_ = 0;
};

class Picture final : public toolkit::Picture {
 public:
  // A picture stored with the program (spec.image) is read from the file `stored`.
  Picture(headless::Picture& model, int element, const std::filesystem::path& stored);
  void set_visible(bool shown) override;
  bool visible() const override { return model_.visible(); }
  void move(int left, int top) override;
  toolkit::Geometry geometry() const override { return model_.geometry(); }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  toolkit::Canvas& canvas() override { return canvas_; }
  bool load(const std::filesystem::path& file) override;
  void clear() override;
  void show_texts();

 private:
  // Drawing on an empty picture first gives it a white bitmap of the control's size.
  void make_drawable();
  headless::Picture& model_;
  int element_;
  Canvas canvas_;
  bool empty_ = true;
};

class Gauge final : public toolkit::Gauge {
 public:
  Gauge(headless::Gauge& model, int element);
  void set_visible(bool shown) override;
  bool visible() const override { return model_.visible(); }
  void move(int left, int top) override;
  toolkit::Geometry geometry() const override { return model_.geometry(); }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  void set_progress(int value) override;
  void set_max_value(int maximum) override;
  int progress() const override { return model_.progress(); }
  int max_value() const override { return model_.max_value(); }
  void show_texts();

 private:
  void show_value();
  headless::Gauge& model_;
  int element_;
};

// What makes the controls of a window or a group box: their models in the model's container,
// their elements in the container's element, the controls themselves kept by the Ui.
class Container : public virtual toolkit::Container {
 public:
  // `window` is the element of the window the container lies in.
  Container(Ui& ui, toolkit::Container& model, int element, int window)
      : ui_(ui), model_(model), element_(element), window_(window) {}
  toolkit::Label& add_label(const toolkit::LabelSpec& spec) override;
  toolkit::Button& add_button(const toolkit::ButtonSpec& spec) override;
  toolkit::Picture& add_picture(const toolkit::PictureSpec& spec) override;
  toolkit::Gauge& add_gauge(const toolkit::GaugeSpec& spec) override;
  toolkit::GroupBox& add_group(const toolkit::GroupSpec& spec) override;

 protected:
  Ui& ui_;

 private:
  toolkit::Container& model_;
  int element_;
  int window_;
};

class GroupBox final : public toolkit::GroupBox, public Container {
 public:
  GroupBox(Ui& ui, headless::GroupBox& model, int element, int window);
  void set_visible(bool shown) override;
  bool visible() const override { return model_.visible(); }
  void move(int left, int top) override;
  toolkit::Geometry geometry() const override { return model_.geometry(); }
  void retranslate(const toolkit::Retranslation& retranslation) override;
  void show_texts();

 private:
  headless::GroupBox& model_;
  int element_;
};

class Window final : public toolkit::Window, public Container {
 public:
  Window(Ui& ui, headless::Window& model, int element);
  void repaint() override { model_.repaint(); }
  void show() override;
  void hide() override;
  bool visible() const override { return model_.visible(); }
  bool close() override;
  void set_on_close(std::function<bool()> handler) override;
  void retranslate(const toolkit::Retranslation& retranslation) override;

 private:
  headless::Window& model_;
  int element_;
};

}  // namespace web
