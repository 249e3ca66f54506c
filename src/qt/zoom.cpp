/*
 * Turns the game's pixels into screen pixels by whole factors, with the zoom taken from the
 * widget's top-level window.
 */
#include "qt/zoom.h"

#include <QtMath>
#include <algorithm>

namespace qt {

int zoom_of(const QWidget& widget) {
  const auto* window = dynamic_cast<const ZoomedWindow*>(widget.window());
  return window != nullptr ? window->zoom() : 1;
}

int pixel_scale_of(const QWidget& widget) {
  return zoom_of(widget) * std::max(1, qCeil(widget.devicePixelRatioF()));
}

int clamp_zoom(int zoom) {
  return std::clamp(zoom, kMinZoom, kMaxZoom);
}

QRect zoomed(const toolkit::Geometry& g, int zoom) {
  return QRect(g.left * zoom, g.top * zoom, g.width * zoom, g.height * zoom);
}

QFont zoomed(QFont font, int zoom) {
  // pixelSize is -1 for a font set in points, which is scaled by its point size instead.
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize() * zoom);
  } else {
    font.setPointSizeF(font.pointSizeF() * zoom);
  }
  return font;
}

QImage enlarged(const QImage& image, int scale) {
  // An image of 64 by 32 pixels at ratio 2 counts as 32 by 16; scale 4 makes it 128 by 64.
  QSize logical = (image.deviceIndependentSize()).toSize();
  QImage result = image.scaled(logical * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  result.setDevicePixelRatio(scale);
  return result;
}

}  // namespace qt
