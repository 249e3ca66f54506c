#pragma once
// A top-level window: client area of the given size, fixed, with a title bar that holds only a
// close box, centred on the screen at every show.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "qt/container.h"
#include "toolkit/window.h"

namespace qt {

class WindowWidget final : public QWidget {
 public:
  explicit WindowWidget(const toolkit::WindowSpec& spec);
  // Runs when the player presses the close box.
  std::function<void()> on_close_box;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool activated_before_ = false;
};

class QtWindow final : public toolkit::Window, public QtContainer {
 public:
  // Closing the main window ends the program.
  QtWindow(const toolkit::WindowSpec& spec, const QString& pictures, bool main);
  void repaint() override;
  void show() override;
  void hide() override;
  bool visible() const override;
  bool close() override;
  void set_on_close(std::function<bool()> handler) override { on_close_ = std::move(handler); }
  QWidget& widget() const { return *widget_; }

 private:
  void centre_on_screen();
  void wait_until_exposed();

  std::unique_ptr<WindowWidget> widget_;
  bool main_;
  std::function<bool()> on_close_;
};

}  // namespace qt
