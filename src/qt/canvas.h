#pragma once
// Drawing on a picture's image with QPainter, without antialiasing, in the manner of the GDI
// the game was written for: rectangles fill with the brush and are outlined with the pen inside
// their exclusive right and bottom edges, lines leave out their end point, and text is written
// on a box of the brush colour. The game's coordinates are its own pixels; the image may hold
// more pixels for each (a zoomed window), and then lines and text are drawn at that finer grid.

#include <QFont>
#include <QPen>
#include <QPoint>
#include <string>

#include "toolkit/canvas.h"

namespace qt {

class PictureWidget;

class ImageCanvas final : public toolkit::Canvas {
 public:
  explicit ImageCanvas(PictureWidget& picture) : picture_(picture) {}
  void set_brush_color(toolkit::Color c) override { brush_ = c; }
  void set_pen_color(toolkit::Color c) override { pen_ = c; }
  void set_pen_width(int width) override { pen_width_ = width; }
  void set_font_color(toolkit::Color c) override { font_color_ = c; }
  void set_font_size(int points) override { font_size_ = points; }
  void set_font_style(unsigned style) override { font_style_ = style; }
  void rectangle(const toolkit::Rect& r) override;
  void move_to(int x, int y) override { pen_position_ = QPoint(x, y); }
  void line_to(int x, int y) override;
  void text_out(int x, int y, const std::string& sjis) override;
  void copy_rect(const toolkit::Rect& dest, toolkit::Canvas& source,
                 const toolkit::Rect& src_rect) override;

 private:
  QPen pen() const;

  PictureWidget& picture_;
  toolkit::Color brush_ = 0xFFFFFF;
  toolkit::Color pen_ = 0x000000;
  int pen_width_ = 1;
  toolkit::Color font_color_ = 0x000000;
  int font_size_ = 9;
  unsigned font_style_ = toolkit::regular;
  QPoint pen_position_;
};

}  // namespace qt
