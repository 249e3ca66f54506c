#include "qt/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "base/sjis.h"
#include "qt/colors.h"
#include "qt/fonts.h"
#include "qt/picture.h"

namespace qt {

namespace {

QRect to_qrect(const toolkit::Rect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// A painter on the image that draws every pixel exactly: no antialiasing of any kind.
class ExactPainter : public QPainter {
 public:
  explicit ExactPainter(QImage& image) : QPainter(&image) {
    setRenderHint(QPainter::Antialiasing, false);
    setRenderHint(QPainter::TextAntialiasing, false);
    setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
};

// On an image of more than one pixel per game pixel the pen strokes run through the centres of
// the game's pixels, so that a one-pixel line covers whole blocks of them.
void centre_strokes(QPainter& painter, const QImage& image) {
  if (image.devicePixelRatio() > 1) painter.translate(0.5, 0.5);
}

// The line as drawn through the pixel centres: half a pixel earlier, so that it covers its start
// pixel and leaves out its end pixel as on an image of one pixel per game pixel.
QLineF thin_line(const QPoint& from, const QPoint& to, const QImage& image) {
  QLineF line(from, to);
  if (image.devicePixelRatio() <= 1 || line.length() == 0) return line;
  QPointF half_step = (line.p2() - line.p1()) / line.length() / 2;
  return line.translated(-half_step);
}

}  // namespace

QPen ImageCanvas::pen() const {
  // A one-pixel pen leaves out the last pixel of a line; a wider pen has round ends.
  int width = std::max(1, pen_width_);
  bool thin = width == 1;
  return QPen(to_qcolor(pen_), width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap,
              thin ? Qt::MiterJoin : Qt::RoundJoin);
}

void ImageCanvas::rectangle(const toolkit::Rect& r) {
  QRect area = to_qrect(r).normalized();
  if (area.isEmpty()) return;
  QImage& image = picture_.drawable_image();
  ExactPainter painter(image);
  painter.fillRect(area, to_qcolor(brush_));
  centre_strokes(painter, image);
  painter.setPen(pen());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void ImageCanvas::line_to(int x, int y) {
  QPoint to(x, y);
  QImage& image = picture_.drawable_image();
  ExactPainter painter(image);
  centre_strokes(painter, image);
  painter.setPen(pen());
  if (pen_width_ <= 1) {
    painter.drawLine(thin_line(pen_position_, to, image));
  } else {
    painter.drawLine(pen_position_, to);
  }
  pen_position_ = to;
}

void ImageCanvas::text_out(int x, int y, const std::string& sjis) {
  QString text = QString::fromStdString(sjis::to_utf8(sjis));
  QFont font = canvas_font(font_size_, font_style_);
  font.setStyleStrategy(QFont::NoAntialias);
  QFontMetrics metrics(font);
  // The text stands on a box of the brush colour as high as the font's characters.
  int height = font.pixelSize();
  int baseline = std::min(height, metrics.ascent());
  ExactPainter painter(picture_.drawable_image());
  painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), height), to_qcolor(brush_));
  painter.setPen(to_qcolor(font_color_));
  QTextLayout layout(text, font, painter.device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  draw_text(painter, layout, QPointF(x, y + baseline - line.ascent()));
}

void ImageCanvas::copy_rect(const toolkit::Rect& dest, toolkit::Canvas& source,
                            const toolkit::Rect& src_rect) {
  auto* from = dynamic_cast<ImageCanvas*>(&source);
  QRect to = to_qrect(dest);
  QRect area = to_qrect(src_rect);
  if (from == nullptr || to.isEmpty() || area.isEmpty()) return;
  // A shared copy: when the source is this canvas, painting detaches the target, so the copy
  // still reads the image as it was before.
  QImage source_image = from->picture_.drawable_image();
  // The source rectangle counts the source's own pixels, as many per game pixel as it holds.
  qreal scale = source_image.devicePixelRatio();
  QRectF source_area(area.x() * scale, area.y() * scale, area.width() * scale,
                     area.height() * scale);
  ExactPainter painter(picture_.drawable_image());
  painter.drawImage(QRectF(to), source_image, source_area);
}

}  // namespace qt
