/*
 * Looks widgets up by object name, turns them into images whose pixels can be compared, and
 * handles pending events and modal boxes for a test. A failed lookup throws, so callers get a
 * reference they need not check.
 */
#include "qt_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace qt_test {

QWidget& top_level(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QString::fromUtf8(name)) return *w;
  }
  throw std::invalid_argument(std::string("no window named ") + name);
}

QWidget& child(QWidget& top, const std::string& name) {
  auto* found = top.findChild<QWidget*>(QString::fromStdString(name));
  if (found == nullptr) throw std::invalid_argument("no widget named " + name);
  return *found;
}

QImage pixels(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

toolkit::Color color_at(const QImage& image, int x, int y) {
  QRgb p = image.pixel(x, y);
  // Red moves to the low byte and blue to the third: pure red, 0xFFFF0000 as QRgb, gives
  // 0x000000FF.
  return static_cast<toolkit::Color>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

void when_box_opens(std::function<void(QWidget& box)> act) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    // Stopped before acting, or an event loop run by the action could call it again.
    poll->stop();
    poll->deleteLater();
    act(*box);
  });
  poll->start();
}

void settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

}  // namespace qt_test
