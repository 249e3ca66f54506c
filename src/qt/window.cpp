#include "qt/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPalette>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "qt/colors.h"
#include "qt/display_text.h"
#include "qt/fonts.h"

namespace qt {

namespace {

// The longest a show waits for the window system to put the window on the screen.
constexpr int kExposeWaitMs = 500;

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

WindowWidget::WindowWidget(const toolkit::WindowSpec& spec) : QWidget(nullptr, kFrame) {
  setObjectName(QString::fromStdString(spec.name));
  setWindowTitle(display_text(spec.caption));
  setFixedSize(spec.client_width, spec.client_height);
  setFont(to_qfont(spec.font));
  if (spec.background) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, to_qcolor(*spec.background));
    setPalette(colours);
  }
  setAutoFillBackground(true);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window's own close handler decides, and closes the window itself when it agrees.
  event->ignore();
  if (on_close_box) on_close_box();
}

void WindowWidget::changeEvent(QEvent* event) {
  // When the window first becomes active the focus goes to the first control that stops on
  // the Tab key, wherever it lies.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_before_) {
    activated_before_ = true;
    if (focusWidget() == nullptr) focusNextChild();
  }
  QWidget::changeEvent(event);
}

QtWindow::QtWindow(const toolkit::WindowSpec& spec, const QString& pictures, bool main)
    : QtContainer(*new WindowWidget(spec), pictures),
      widget_(static_cast<WindowWidget*>(&area())),
      main_(main) {
  widget_->on_close_box = [this] { close(); };
}

void QtWindow::repaint() {
  // The changes wait as an update request of the window; handling that request now draws them
  // and puts them on the screen, and handles nothing else.
  if (widget_->isVisible())
    QCoreApplication::sendPostedEvents(widget_.get(), QEvent::UpdateRequest);
}

void QtWindow::show() {
  centre_on_screen();
  widget_->show();
  centre_on_screen();  // again, now that the frame may be known
  widget_->activateWindow();
  wait_until_exposed();
}

// A window shown by a handler (the story window, for each chapter) must be on the screen
// before the handler draws its next step, or nothing of the steps drawn until the handler
// returns would be seen. Only the window system's own events are handled meanwhile: clicks,
// keys and timer ticks wait as they do during a pause. Before the event loop runs (at
// start-up) the loop itself puts the window on the screen before anything else happens.
void QtWindow::wait_until_exposed() {
  if (QThread::currentThread()->loopLevel() == 0) return;
  QWindow* window = widget_->windowHandle();
  QElapsedTimer waited;
  waited.start();
  while (window != nullptr && !window->isExposed() && waited.elapsed() < kExposeWaitMs) {
    QCoreApplication::processEvents(
        QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers, 10);
  }
}

void QtWindow::hide() {
  widget_->hide();
}

bool QtWindow::visible() const {
  return widget_->isVisible();
}

bool QtWindow::close() {
  if (on_close_ && !on_close_()) return false;
  widget_->hide();
  if (main_) QCoreApplication::exit(0);
  return true;
}

void QtWindow::centre_on_screen() {
  const QRect screen = widget_->screen()->availableGeometry();
  // Until the window has been shown once its frame is not known; the client area stands in.
  const QSize outer = widget_->frameGeometry().size();
  widget_->move(screen.x() + (screen.width() - outer.width()) / 2,
                screen.y() + (screen.height() - outer.height()) / 2);
}

}  // namespace qt
