#pragma once
// The controls the game places on its windows. Texts that cross this layer are the game's own
// Shift-JIS byte strings; a back end converts them only where it shows them. Setting a property
// to the value it already has must not redraw anything.

#include <filesystem>
#include <functional>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/types.h"

namespace toolkit {

// Gives a Shift-JIS text of a control in the language the game speaks now. It is called with the
// control's own member that holds the text, so that the address tells each text of each control
// from the others.
using Retranslation = std::function<std::string(const std::string& sjis)>;

class Control {
 public:
  virtual ~Control() = default;
  virtual void set_visible(bool shown) = 0;
  virtual bool visible() const = 0;
  virtual void move(int left, int top) = 0;
  virtual Geometry geometry() const = 0;
  // Shows each of its texts (text or caption, tooltip, accessible name) as `retranslation`
  // gives it; a text it gives unchanged is not set again.
  virtual void retranslate(const Retranslation& retranslation) = 0;
};

class Label : public Control {
 public:
  virtual void set_text(const std::string& sjis) = 0;
  // Between set_typing(true) and set_typing(false) the label types a text: each set_text is
  // one frame of it, and the last one shows the whole text.
  virtual void set_typing(bool typing) = 0;
  virtual const std::string& text() const = 0;
  virtual void set_color(Color background) = 0;
  virtual Color color() const = 0;
  virtual void set_font_color(Color c) = 0;
  virtual Color font_color() const = 0;
};

class Button : public Control {
 public:
  virtual void set_text(const std::string& sjis) = 0;
  virtual const std::string& text() const = 0;
  // The handler runs when the player presses the button (mouse, Enter or Space on focus).
  virtual void set_on_click(std::function<void()> handler) = 0;
};

// A picture with a drawing canvas. An empty picture is transparent, so what lies behind it
// shows; drawing on an empty picture first gives it a white bitmap of the control's size.
class Picture : public Control {
 public:
  virtual Canvas& canvas() = 0;
  // Loads a BMP file as the picture; false (picture unchanged) when it cannot be read.
  virtual bool load(const std::filesystem::path& file) = 0;
  // Drops the picture: the control becomes empty.
  virtual void clear() = 0;
};

// A horizontal bar with minimum 0. Setting the value clamps it into 0..maximum; setting a lower
// maximum lowers the value to it. Only a change of the filled percentage redraws it.
class Gauge : public Control {
 public:
  virtual void set_progress(int value) = 0;
  virtual void set_max_value(int maximum) = 0;
  virtual int progress() const = 0;
  virtual int max_value() const = 0;
};

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void set_enabled(bool on) = 0;
  virtual bool enabled() const = 0;
};

}  // namespace toolkit
