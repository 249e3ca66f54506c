#pragma once
// A picture: an image shown 1:1 from the top-left corner or stretched to the control, without
// smoothing. An empty picture is transparent; drawing on it first gives it a white image of the
// control's size.

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "qt/canvas.h"
#include "qt/widget_control.h"
#include "toolkit/specs.h"

namespace qt {

class PictureWidget final : public QWidget {
 public:
  PictureWidget(QWidget& parent, bool stretch);
  // The image to draw on, made white of the control's size when the picture is empty.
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

  QWidget& widget() const override { return *widget_; }

 private:
  PictureWidget* widget_;  // owned by its parent widget
  ImageCanvas canvas_;
};

}  // namespace qt
