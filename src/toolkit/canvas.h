#pragma once
// Drawing on a picture, in the manner of the game's original toolkit: a brush fills, a pen
// outlines and draws lines, and text is written in the canvas font on a box of the brush colour.

#include <string>

#include "toolkit/types.h"

namespace toolkit {

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void set_brush_color(Color c) = 0;
  virtual void set_pen_color(Color c) = 0;
  virtual void set_pen_width(int width) = 0;
  virtual void set_font_color(Color c) = 0;
  // Size in points, as the game gives it (12 points is 16 pixels on a 96 dpi canvas).
  virtual void set_font_size(int points) = 0;
  virtual void set_font_style(unsigned style) = 0;
  // Fills the rectangle with the brush and outlines it with the pen.
  virtual void rectangle(const Rect& r) = 0;
  virtual void move_to(int x, int y) = 0;
  virtual void line_to(int x, int y) = 0;
  virtual void text_out(int x, int y, const std::string& sjis) = 0;
  // Copies src_rect of source (which may be this canvas) onto dest, stretched without smoothing.
  virtual void copy_rect(const Rect& dest, Canvas& source, const Rect& src_rect) = 0;
};

}  // namespace toolkit
