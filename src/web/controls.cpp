/*
 * Carries the game's controls over to elements of the page. The add_ methods near the end build
 * each control in the same order: its model, its element, then the wrapper, whose constructor
 * sends style and texts before the Ui takes it into keeping. Later calls change the model and then
 * send the element what the model holds. Texts are Shift-JIS up to the moment they are sent and
 * UTF-8 from there. Drawing goes through a Canvas, which calls back into its Picture before it
 * paints.
 */
#include "web/controls.h"

#include <utility>

#include "base/sjis.h"
#include "web/page_calls.h"
#include "web/ui.h"

namespace web {
namespace {

// The text as the page shows it: UTF-8, each carriage return (the game's line break, alone or
// before a line feed) a line feed.
std::string shown_text(const std::string& sjis) {
  std::string utf8 = sjis::to_utf8(sjis);
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Of "a\r\nb" the carriage return is dropped and the line feed kept, while "a\rb" becomes
    // "a\nb". A carriage return at the very end also gives a line feed; the length test keeps the
    // look-ahead inside the string.
    if (utf8[i] != '\r') {
      out += utf8[i];
    } else if (i + 1 >= utf8.size() || utf8[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

// The mask leaves a value from 0 to 0xFFFFFF, so a real colour can never be taken for the -1 that
// stands for none.
int argument(toolkit::Color color) {
  return static_cast<int>(color & 0xFFFFFF);
}

void place(int element, const toolkit::Geometry& g) {
  web_place(element, g.left, g.top, g.width, g.height);
}

// Moves the model, then its element to where the model stands.
template <class Model>
void move_model(Model& model, int element, int left, int top) {
  model.move(left, top);
  place(element, model.placement());
}

}  // namespace

int color_argument(const std::optional<toolkit::Color>& color) {
  return color ? argument(*color) : -1;
}

Label::Label(headless::Label& model, int element) : model_(model), element_(element) {
  const toolkit::LabelSpec& spec = model.spec();
  web_label_style(element, color_argument(spec.background), argument(spec.font.color),
                  spec.font.height, static_cast<int>(spec.font.style), spec.word_wrap,
                  spec.centred);
  // shown_ is still empty here, so a label created with an empty text sends only its accessible
  // name.
  show_texts();
}

void Label::set_visible(bool shown) {
  model_.set_visible(shown);
  web_show(element_, model_.visible());
}

void Label::move(int left, int top) {
  move_model(model_, element_, left, top);
}

void Label::retranslate(const toolkit::Retranslation& retranslation) {
  model_.retranslate(retranslation);
  show_texts();
}

void Label::show_texts() {
  web_set_accessible_name(element_, shown_text(model_.spec().accessible_name).c_str());
  show_text();
}

void Label::set_text(const std::string& sjis) {
  model_.set_text(sjis);
  show_text();
}

void Label::show_text() {
  // Setting the same text again neither touches the page nor announces it a second time.
  if (shown_ == model_.text()) return;
  shown_ = model_.text();
  const std::string text = shown_text(shown_);
  web_set_text(element_, text.c_str());
  if (types_ && !typing_) web_announce(text.c_str());
}

// While a text is being typed its growing pieces are shown but not announced; the whole text is
// announced once at the end. With "H", "He" and "Hel" set between set_typing(true) and
// set_typing(false), only "Hel" is spoken. types_ stays on afterwards, so a text later set in one
// go is announced at once, while a label that has never typed stays silent.
void Label::set_typing(bool typing) {
  model_.set_typing(typing);
  if (typing) types_ = true;
  // Has to run before typing_ is overwritten, because it looks for the change from typing to not
  // typing; a second set_typing(false) announces nothing.
  if (typing_ && !typing) web_announce(shown_text(model_.text()).c_str());
  typing_ = typing;
}

void Label::set_color(toolkit::Color background) {
  model_.set_color(background);
  show_colors();
}

void Label::set_font_color(toolkit::Color c) {
  model_.set_font_color(c);
  show_colors();
}

void Label::show_colors() {
  // A transparent label stays so, whatever colour it is given.
  int background = model_.spec().background ? argument(model_.color()) : -1;
  web_set_colors(element_, background, argument(model_.font_color()));
}

Button::Button(headless::Button& model, int element, const std::filesystem::path& glyph)
    : model_(model), element_(element) {
  const toolkit::ButtonSpec& spec = model.spec();
  web_button_style(element, spec.font ? spec.font->height : 0,
                   spec.font ? static_cast<int>(spec.font->style) : 0, glyph.c_str(),
                   spec.tab_stop);
  show_texts();
}

void Button::set_visible(bool shown) {
  model_.set_visible(shown);
  web_show(element_, model_.visible());
}

void Button::move(int left, int top) {
  move_model(model_, element_, left, top);
}

void Button::retranslate(const toolkit::Retranslation& retranslation) {
  model_.retranslate(retranslation);
  show_texts();
}

// Sends all three without comparing: after a retranslation the model already holds the new
// caption, and the button keeps no record of what its element shows.
void Button::show_texts() {
  web_set_text(element_, shown_text(model_.text()).c_str());
  web_set_hint(element_, shown_text(model_.spec().hint).c_str());
  web_set_accessible_name(element_, shown_text(model_.spec().accessible_name).c_str());
}

void Button::set_text(const std::string& sjis) {
  // The comparison must come before the model is changed, or the two texts would always be equal.
  if (sjis == model_.text()) return;
  model_.set_text(sjis);
  web_set_text(element_, shown_text(sjis).c_str());
}

// The handler lives in the model alone. Ui::run answers the page's clicks and keys by calling
// click() on the model.
void Button::set_on_click(std::function<void()> handler) {
  model_.set_on_click(std::move(handler));
}

// The brush, pen and font setters touch only the model. Each drawing call sends the values it
// needs, so a change affects later drawing and not what is already painted.
void Canvas::set_brush_color(toolkit::Color c) {
  model_.set_brush_color(c);
}

void Canvas::set_pen_color(toolkit::Color c) {
  model_.set_pen_color(c);
}

void Canvas::set_pen_width(int width) {
  model_.set_pen_width(width);
}

void Canvas::set_font_color(toolkit::Color c) {
  model_.set_font_color(c);
}

void Canvas::set_font_size(int points) {
  model_.set_font_size(points);
}

void Canvas::set_font_style(unsigned style) {
  model_.set_font_style(style);
}

void Canvas::rectangle(const toolkit::Rect& r) {
  model_.rectangle(r);
  // Must precede the page's drawing call: on an empty picture it lays down the white bitmap that
  // the drawing then goes onto.
  before_drawing_();
  web_canvas_rectangle(element_, r.left, r.top, r.right, r.bottom, argument(model_.brush),
                       argument(model_.pen), model_.pen_width);
}

// The pen's position is kept here as well because the page's line call needs both ends. Nothing is
// painted, so an empty picture stays empty.
void Canvas::move_to(int x, int y) {
  model_.move_to(x, y);
  pen_x_ = x;
  pen_y_ = y;
}

void Canvas::line_to(int x, int y) {
  model_.line_to(x, y);
  before_drawing_();
  web_canvas_line(element_, pen_x_, pen_y_, x, y, argument(model_.pen), model_.pen_width);
  // The end of this line is the start of the next: move_to(0, 0), line_to(10, 0), line_to(10, 5)
  // draws a corner at (10, 0).
  pen_x_ = x;
  pen_y_ = y;
}

// Points as the game gives them on a 96 dpi canvas, rounded to whole pixels: 9 points are 12.
void Canvas::text_out(int x, int y, const std::string& sjis) {
  model_.text_out(x, y, sjis);
  before_drawing_();
  // Adding 36, half the divisor, makes the integer division round to the nearest: 10 points give
  // 996 / 72 = 13, and 11 give 1092 / 72 = 15.
  const int height = (model_.font_size * 96 + 36) / 72;
  web_canvas_text(element_, x, y, sjis::to_utf8(sjis).c_str(), height,
                  static_cast<int>(model_.font_style), argument(model_.font_color),
                  argument(model_.brush));
}

void Canvas::copy_rect(const toolkit::Rect& dest, toolkit::Canvas& source,
                       const toolkit::Rect& src_rect) {
  // The copy needs the source's model and element number, which only a canvas of this class has;
  // with another kind nothing is recorded or drawn.
  auto* from = dynamic_cast<Canvas*>(&source);
  if (from == nullptr) return;
  model_.copy_rect(dest, from->model_, src_rect);
  // Makes only the destination drawable; an empty source is left empty.
  before_drawing_();
  web_canvas_copy(element_, dest.left, dest.top, dest.right, dest.bottom, from->element_,
                  src_rect.left, src_rect.top, src_rect.right, src_rect.bottom);
}

// The canvas's callback holds this, so a Picture must stay at one address as long as its canvas is
// used. The callback is only stored here and first runs when something is drawn.
Picture::Picture(headless::Picture& model, int element, const std::filesystem::path& stored)
    : model_(model),
      element_(element),
      canvas_(model.fake_canvas(), element, [this] { make_drawable(); }) {
  web_picture_style(element, model.spec().stretch);
  // If the file can't be read, empty_ stays true and the first drawing starts from a blank bitmap.
  if (!stored.empty()) empty_ = web_canvas_load(element, stored.c_str()) == 0;
  show_texts();
}

void Picture::set_visible(bool shown) {
  model_.set_visible(shown);
  web_show(element_, model_.visible());
}

void Picture::move(int left, int top) {
  move_model(model_, element_, left, top);
}

void Picture::retranslate(const toolkit::Retranslation& retranslation) {
  model_.retranslate(retranslation);
  show_texts();
}

void Picture::show_texts() {
  web_set_accessible_name(element_, shown_text(model_.spec().accessible_name).c_str());
}

// Here the page goes before the model, since only the page can tell whether the file decodes. On
// failure there, empty_ and the model stay as they were.
bool Picture::load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) ||
      web_canvas_load(element_, file.c_str()) == 0) {
    return false;
  }
  empty_ = false;
  return model_.load(file);
}

void Picture::clear() {
  model_.clear();
  empty_ = true;
  web_canvas_clear(element_);
}

// Clearing the flag makes this work once for each time the picture is empty; later drawing adds to
// the same bitmap. The size is the control's at the first drawing.
void Picture::make_drawable() {
  if (!empty_) return;
  empty_ = false;
  const toolkit::Geometry g = model_.geometry();
  web_canvas_blank(element_, g.width, g.height);
}

Gauge::Gauge(headless::Gauge& model, int element) : model_(model), element_(element) {
  show_value();
  show_texts();
}

void Gauge::set_visible(bool shown) {
  model_.set_visible(shown);
  web_show(element_, model_.visible());
}

void Gauge::move(int left, int top) {
  move_model(model_, element_, left, top);
}

void Gauge::retranslate(const toolkit::Retranslation& retranslation) {
  model_.retranslate(retranslation);
  show_texts();
}

void Gauge::show_texts() {
  web_set_accessible_name(element_, shown_text(model_.spec().accessible_name).c_str());
}

void Gauge::set_progress(int value) {
  model_.set_progress(value);
  show_value();
}

void Gauge::set_max_value(int maximum) {
  model_.set_max_value(maximum);
  show_value();
}

// A change of progress or of maximum resends the whole gauge, with the percentage taken from the
// model instead of being worked out again here.
void Gauge::show_value() {
  web_gauge(element_, argument(model_.spec().fore), argument(model_.spec().back), model_.percent(),
            model_.progress(), model_.max_value());
}

namespace {

// Gives the number by which later calls address the element.
int make_element(const char* kind, int parent, const std::string& name, const toolkit::Geometry& g,
                 bool shown) {
  return web_make_control(kind, parent, name.c_str(), g.left, g.top, g.width, g.height, shown);
}

}  // namespace

toolkit::Label& Container::add_label(const toolkit::LabelSpec& spec) {
  // A cast to a reference throws std::bad_cast if the model container made some other kind of
  // label.
  auto& model = dynamic_cast<headless::Label&>(model_.add_label(spec));
  int element = make_element("label", element_, spec.name, spec.geometry, spec.visible);
  // Kept under window_, not element_, so that a label inside a group box is still filed with its
  // window.
  return ui_.keep(window_, std::make_unique<Label>(model, element));
}

toolkit::Button& Container::add_button(const toolkit::ButtonSpec& spec) {
  auto& model = dynamic_cast<headless::Button&>(model_.add_button(spec));
  int element = make_element("button", element_, spec.name, spec.geometry, spec.visible);
  auto& button =
      ui_.keep(window_, std::make_unique<Button>(model, element, ui_.stored_picture(spec.glyph)));
  // Takes the model, not the wrapper, because the Ui checks reachability and clicks on models.
  ui_.press_with(element, model);
  return button;
}

toolkit::Picture& Container::add_picture(const toolkit::PictureSpec& spec) {
  auto& model = dynamic_cast<headless::Picture&>(model_.add_picture(spec));
  int element = make_element("picture", element_, spec.name, spec.geometry, spec.visible);
  return ui_.keep(window_,
                  std::make_unique<Picture>(model, element, ui_.stored_picture(spec.image)));
}

toolkit::Gauge& Container::add_gauge(const toolkit::GaugeSpec& spec) {
  auto& model = dynamic_cast<headless::Gauge&>(model_.add_gauge(spec));
  int element = make_element("gauge", element_, spec.name, spec.geometry, spec.visible);
  return ui_.keep(window_, std::make_unique<Gauge>(model, element));
}

toolkit::GroupBox& Container::add_group(const toolkit::GroupSpec& spec) {
  auto& model = dynamic_cast<headless::GroupBox&>(model_.add_group(spec));
  int element = make_element("group", element_, spec.name, spec.geometry, spec.visible);
  // The group's own element becomes the parent of what is added to it, while window_ is handed on
  // unchanged, however deeply groups are nested.
  return ui_.keep(window_, std::make_unique<GroupBox>(ui_, model, element, window_));
}

GroupBox::GroupBox(Ui& ui, headless::GroupBox& model, int element, int window)
    : Container(ui, model, element, window), model_(model), element_(element) {
  web_group_style(element, color_argument(model.spec().background), model.spec().flat);
  show_texts();
}

void GroupBox::set_visible(bool shown) {
  model_.set_visible(shown);
  web_show(element_, model_.visible());
}

void GroupBox::move(int left, int top) {
  move_model(model_, element_, left, top);
}

void GroupBox::retranslate(const toolkit::Retranslation& retranslation) {
  model_.retranslate(retranslation);
  show_texts();
}

void GroupBox::show_texts() {
  web_set_text(element_, shown_text(model_.spec().caption).c_str());
  web_set_accessible_name(element_, shown_text(model_.spec().accessible_name).c_str());
}

// The element is passed twice: a window is both the parent of its controls and the window they are
// filed under.
Window::Window(Ui& ui, headless::Window& model, int element)
    : Container(ui, model, element, element), model_(model), element_(element) {}

void Window::show() {
  model_.show();
  web_show(element_, model_.visible());
}

void Window::hide() {
  model_.hide();
  web_show(element_, model_.visible());
}

bool Window::close() {
  bool closed = model_.close();
  // Sent whatever the outcome, so the page follows the model also when the close was refused.
  web_show(element_, model_.visible());
  return closed;
}

void Window::set_on_close(std::function<bool()> handler) {
  model_.set_on_close(std::move(handler));
}

void Window::retranslate(const toolkit::Retranslation& retranslation) {
  model_.retranslate(retranslation);
  web_set_text(element_, shown_text(model_.spec().caption).c_str());
  // Has to follow the model's retranslation, which changes the controls' models too; this only
  // sends their new texts to the page.
  ui_.show_texts(element_);
}

}  // namespace web
