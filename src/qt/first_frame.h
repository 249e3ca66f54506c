#pragma once
// Runs a closure once a widget has drawn its first frame: posted from its first paint, so that
// it runs after the frame is on the screen.

#include <QObject>
#include <QWidget>
#include <functional>

namespace qt {

class FirstFrame final : public QObject {
 public:
  FirstFrame(QWidget& widget, std::function<void()> closure);
  ~FirstFrame() override;
  FirstFrame(const FirstFrame&) = delete;
  FirstFrame& operator=(const FirstFrame&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& widget_;
  std::function<void()> closure_;
};

}  // namespace qt
