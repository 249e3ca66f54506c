#include "qt/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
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
  ExactPainter painter(picture_.drawable_image());
  painter.fillRect(area, to_qcolor(brush_));
  painter.setPen(pen());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void ImageCanvas::line_to(int x, int y) {
  QPoint to(x, y);
  ExactPainter painter(picture_.drawable_image());
  painter.setPen(pen());
  painter.drawLine(pen_position_, to);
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
  painter.setFont(font);
  painter.setPen(to_qcolor(font_color_));
  painter.drawText(QPoint(x, y + baseline), text);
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
  ExactPainter painter(picture_.drawable_image());
  painter.drawImage(to, source_image, area);
}

}  // namespace qt
