#pragma once
// A picture: an image shown 1:1 from the top-left corner or stretched to the control, without
// smoothing. An empty picture is transparent; drawing on it first gives it a white image of the
// control's size. At a zoom every pixel of the image shows as a block of zoom × zoom pixels; an
// image drawn on holds as many pixels as the screen shows of it (zoom times the device pixel
// ratio for each of the game's pixels), so that its lines and text are drawn at full size.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>

#include "qt/canvas.h"
#include "qt/widget_control.h"
#include "qt/zoom.h"
#include "toolkit/specs.h"

namespace qt {

class PictureWidget final : public QWidget, public Zoomable {
 public:
  PictureWidget(QWidget& parent, bool stretch);
  // The image to draw on, made white of the control's size when the picture is empty, holding
  // the pixels the screen shows of it; its device pixel ratio says how many per game pixel.
  QImage& drawable_image();
  void set_image(QImage image);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  bool stretch_;
};

class QtPicture final : public WidgetControl<toolkit::Picture> {
 public:
  QtPicture(const toolkit::PictureSpec& spec, QWidget& parent, const QString& pictures);
  toolkit::Canvas& canvas() override { return canvas_; }
  bool load(const std::filesystem::path& file) override;
  void clear() override;
  void retranslate(const toolkit::Retranslation& retranslation) override;

  QWidget& widget() const override { return *widget_; }

 private:
  PictureWidget* widget_;  // owned by its parent widget
  ImageCanvas canvas_;
  std::string accessible_name_;
};

}  // namespace qt
