/*
 * Shows an image either stretched over its widget or at its own size from the top-left corner. The
 * image carries its scale as its device pixel ratio: drawable_image() brings it to the widget's
 * present scale before handing it out, and paintEvent() works the drawn size back from it.
 * QtPicture fills the widget from stored pictures or files.
 */
#include "qt/picture.h"

#include <QPainter>

#include "qt/display_text.h"
#include "qt/picture_files.h"

namespace qt {

PictureWidget::PictureWidget(QWidget& parent, bool stretch) : QWidget(&parent), stretch_(stretch) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage& PictureWidget::drawable_image() {
  int scale = pixel_scale_of(*this);
  if (image_.isNull()) {
    image_ = QImage(size() / zoom_of(*this) * scale, QImage::Format_RGB32);
    image_.fill(Qt::white);
    image_.setDevicePixelRatio(scale);
  } else if (image_.devicePixelRatio() != scale) {
    // A change of scale converts the image in place of starting again from white.
    image_ = enlarged(image_, scale);
  }
  // This only schedules the paint, so what the caller draws before returning to the event loop is
  // shown too.
  update();
  return image_;
}

void PictureWidget::set_image(QImage image) {
  image_ = std::move(image);
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (stretch_) {
    // Stretched first in the image's own pixels, so that each shows as whole blocks at the zoom.
    QSize logical = size() / zoom_of(*this);
    // At zoom 2, a 200x100 widget and an image of ratio 1 give 100x50, each pixel then drawn as a
    // 2x2 block.
    QSize stretched = (QSizeF(logical) * image_.devicePixelRatio()).toSize();
    QImage shown = image_.size() == stretched
                       ? image_
                       : image_.scaled(stretched, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage(QRectF(rect()), shown, QRectF(shown.rect()));
  } else {
    // An image 64 pixels wide with ratio 2 counts as 32, and is drawn 96 wide at zoom 3.
    QSizeF shown = image_.deviceIndependentSize() * zoom_of(*this);
    painter.drawImage(QRectF(QPointF(0, 0), shown), image_, QRectF(image_.rect()));
  }
}

QtPicture::QtPicture(const toolkit::PictureSpec& spec, QWidget& parent, const QString& pictures)
    : widget_(new PictureWidget(parent, spec.stretch)),
      canvas_(*widget_),
      accessible_name_(spec.accessible_name) {
  place(*widget_, spec.geometry, spec.visible, spec.name);
  widget_->setAccessibleName(display_text(spec.accessible_name));
  widget_->set_image(stored_picture(pictures, spec.image));
}

void QtPicture::retranslate(const toolkit::Retranslation& retranslation) {
  const std::string name = retranslation(accessible_name_);
  if (name == accessible_name_) return;
  accessible_name_ = name;
  widget_->setAccessibleName(display_text(name));
}

bool QtPicture::load(const std::filesystem::path& file) {
  QImage image = read_picture_file(file);
  // A failed read leaves the picture shown before.
  if (image.isNull()) return false;
  widget_->set_image(std::move(image));
  return true;
}

void QtPicture::clear() {
  // With a null image nothing is painted, and the next drawable_image() starts from white.
  widget_->set_image(QImage());
}

}  // namespace qt
