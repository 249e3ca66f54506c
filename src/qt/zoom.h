#pragma once
// The zoom of the windows: every pixel the game speaks of is shown as zoom × zoom pixels. The
// game keeps its own coordinates; the widgets of its controls stand, and paint, at the zoom of
// their window.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "toolkit/types.h"

namespace qt {

constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 4;

// A top-level window that has a zoom.
class ZoomedWindow {
 public:
  virtual int zoom() const = 0;

 protected:
  ~ZoomedWindow() = default;
};

// The widget of a control, placed and sized at the zoom of its window.
class Zoomable {
 public:
  // Called after the window took a new zoom and placed the widget anew.
  virtual void zoom_changed(int) {}

 protected:
  ~Zoomable() = default;
};

// The zoom of the window the widget lies in; 1 outside a zoomed window.
int zoom_of(const QWidget& widget);

// How many image pixels a logical pixel of the widget takes to be drawn at full resolution:
// its zoom times the screen's device pixel ratio (rounded up).
int pixel_scale_of(const QWidget& widget);

// The zoom the player asked for within the zooms there are.
int clamp_zoom(int zoom);

// The rectangle of the logical geometry at the zoom.
QRect zoomed(const toolkit::Geometry& g, int zoom);

// The font at the zoom: its height times the zoom.
QFont zoomed(QFont font, int zoom);

// The image enlarged to `scale` image pixels per logical pixel, each pixel a whole block,
// marked with that device pixel ratio.
QImage enlarged(const QImage& image, int scale);

}  // namespace qt
