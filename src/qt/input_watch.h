#pragma once
// Watches every event the application hands out and runs the wake before each input: a mouse
// button, a key, the wheel, a touch or a close box.

#include <QObject>
#include <functional>

namespace qt {

class InputWatch final : public QObject {
 public:
  // Needs the application object; the wake outlives the watch.
  explicit InputWatch(const std::function<void()>& wake);
  ~InputWatch() override;
  InputWatch(const InputWatch&) = delete;
  InputWatch& operator=(const InputWatch&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const std::function<void()>& wake_;
};

}  // namespace qt
