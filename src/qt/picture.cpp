#include "qt/picture.h"

#include <QPainter>

#include "qt/picture_files.h"

namespace qt {

PictureWidget::PictureWidget(QWidget& parent, bool stretch) : QWidget(&parent), stretch_(stretch) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage& PictureWidget::drawable_image() {
  if (image_.isNull()) {
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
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
  if (stretch_) {
    painter.drawImage(rect(), image_);
  } else {
    painter.drawImage(QPoint(0, 0), image_);
  }
}

QtPicture::QtPicture(const toolkit::PictureSpec& spec, QWidget& parent, const QString& pictures)
    : widget_(new PictureWidget(parent, spec.stretch)), canvas_(*widget_) {
  place(*widget_, spec.geometry, spec.visible, spec.name);
  widget_->set_image(stored_picture(pictures, spec.image));
}

bool QtPicture::load(const std::filesystem::path& file) {
  QImage image = read_picture_file(file);
  if (image.isNull()) return false;
  widget_->set_image(std::move(image));
  return true;
}

void QtPicture::clear() {
  widget_->set_image(QImage());
}

}  // namespace qt
