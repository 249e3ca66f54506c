#include "qt/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "qt/clickable_button.h"
#include "qt/colors.h"
#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/keys.h"
#include "toolkit/button_keys.h"

namespace qt {

namespace {

// The longest a show waits for the window system to put the window on the screen.
constexpr auto kExposeWait = std::chrono::milliseconds(500);

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

WindowWidget::WindowWidget(const toolkit::WindowSpec& spec) : QWidget(nullptr, kFrame) {
  setObjectName(QString::fromStdString(spec.name));
  setWindowTitle(display_text(spec.caption));
  logical_size_ = QSize(spec.client_width, spec.client_height);
  setFixedSize(logical_size_);
  setFont(to_qfont(spec.font));
  if (spec.background) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, to_qcolor(*spec.background));
    setPalette(colours);
  }
  setAutoFillBackground(true);
}

void WindowWidget::set_zoom(int zoom) {
  if (zoom == zoom_) return;
  int before = zoom_;
  zoom_ = zoom;
  setFixedSize(client_size(zoom));
  // Every control's place is a whole multiple of the zoom it had.
  const auto controls = findChildren<QWidget*>();
  for (QWidget* control : controls) {
    auto* zoomable = dynamic_cast<Zoomable*>(control);
    if (zoomable == nullptr) continue;
    const QRect g = control->geometry();
    control->setGeometry(g.x() / before * zoom, g.y() / before * zoom, g.width() / before * zoom,
                         g.height() / before * zoom);
    zoomable->zoom_changed(zoom);
  }
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window's own close handler decides, and closes the window itself when it agrees.
  event->ignore();
  if (on_close_box) on_close_box();
}

void WindowWidget::changeEvent(QEvent* event) {
  // When the window first becomes active the focus goes to the first control that stops on the
  // Tab key and that the player sees in the client area; without one the window keeps it, so
  // that no key presses a button the player did not choose.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_before_) {
    activated_before_ = true;
    if (focusWidget() == nullptr) take_first_focus();
  }
  QWidget::changeEvent(event);
}

void WindowWidget::take_first_focus() {
  for (QWidget* control = nextInFocusChain(); control != this;
       control = control->nextInFocusChain()) {
    if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled() &&
        rect().contains(QRect(control->mapTo(this, QPoint(0, 0)), control->size()))) {
      control->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
  setFocus(Qt::ActiveWindowFocusReason);
}

bool WindowWidget::focusNextPrevChild(bool next) {
  // Qt asks the window to pass the focus on when the focused control hides or is disabled,
  // itself or with a box around it; the focus stays with the window then. Tab passes it on.
  const QWidget* focused = focusWidget();
  if (focused != nullptr && focused != this && (!focused->isVisible() || !focused->isEnabled())) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

bool WindowWidget::could_click(const QPushButton& button) const {
  // An open box takes every click from the windows behind it.
  if (QApplication::activeModalWidget() != nullptr) return false;
  return button.isVisible() && button.isEnabled() && in_sight(button);
}

bool WindowWidget::in_sight(const QWidget& control) const {
  return qt::in_sight(*this, control);
}

QtWindow::QtWindow(const toolkit::WindowSpec& spec, const QString& pictures, bool main,
                   LivePause& pause, const InputNotes& notes)
    : QtContainer(*new WindowWidget(spec), pictures, notes),
      widget_(static_cast<WindowWidget*>(&area())),
      main_(main),
      pause_(pause),
      notes_(notes),
      caption_(spec.caption) {
  widget_->on_close_box = [this] { close(); };
  for (const ZoomKey& zoom_key : kZoomKeys) {
    add_zoom_key(QKeySequence(QKeyCombination(kZoomModifier, zoom_key.key)), zoom_key.step);
  }
  add_help_key();
  add_language_key();
  std::vector<std::string_view> bound;
  for (const toolkit::ButtonKey& entry : toolkit::button_keys()) {
    if (std::ranges::find(bound, entry.key) != bound.end()) continue;
    bound.push_back(entry.key);
    add_button_key(entry.key);
  }
}

void QtWindow::add_button_key(std::string_view name) {
  const QKeySequence key = button_key(name);
  for (const QKeySequence& keys : {key, QKeySequence(key[0].toCombined() | kHurryModifier)}) {
    auto* shortcut = new QShortcut(keys, widget_.get());
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, [this, name] { press_button_key(name); });
  }
}

void QtWindow::press_button_key(std::string_view name) {
  notes_.before_press();
  if (QPushButton* button = clickable_button(*widget_, name)) {
    notes_.write("# key " + std::string(name));
    button->click();
  }
}

void QtWindow::add_zoom_key(const QKeySequence& keys, int step) {
  auto* shortcut = new QShortcut(keys, widget_.get());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, [this, step] {
    if (on_zoom_key_) on_zoom_key_(step);
  });
}

// Like the keys of the buttons, the help's key opens it with the hurry modifier held too.
void QtWindow::add_help_key() {
  for (const QKeySequence& keys :
       {QKeySequence(kHelpKey), QKeySequence(kHelpKey | kHurryModifier)}) {
    auto* shortcut = new QShortcut(keys, widget_.get());
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, [this] {
      if (on_help_key_) on_help_key_();
    });
  }
}

// Like the zoom's keys, the language's key is no input of the game: it is not written to the notes
// and works during a pause too.
void QtWindow::add_language_key() {
  auto* shortcut =
      new QShortcut(QKeySequence(QKeyCombination(kLanguageModifier, kLanguageKey)), widget_.get());
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, [this] {
    if (on_language_key_) on_language_key_();
  });
}

void QtWindow::retranslate(const toolkit::Retranslation& retranslation) {
  const std::string caption = retranslation(caption_);
  if (caption != caption_) {
    caption_ = caption;
    widget_->setWindowTitle(display_text(caption));
  }
  retranslate_controls(retranslation);
}

bool QtWindow::fits_screen(int zoom) const {
  const QRect screen = widget_->screen()->availableGeometry();
  // Before the window was first shown its frame is not known and counts as nothing.
  const QSize frame = widget_->frameGeometry().size() - widget_->size();
  const QSize outer = widget_->client_size(zoom) + frame;
  return outer.width() <= screen.width() && outer.height() <= screen.height();
}

void QtWindow::set_zoom(int zoom) {
  widget_->set_zoom(zoom);
  if (widget_->isVisible()) centre_on_screen();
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
// returns would be seen. The handler pauses until then: clicks, keys and timer ticks wait as
// they do during any pause. Before the event loop runs (at start-up) the loop itself puts the
// window on the screen before anything else happens.
void QtWindow::wait_until_exposed() {
  if (QThread::currentThread()->loopLevel() == 0) return;
  QWindow* window = widget_->windowHandle();
  if (window == nullptr) return;
  pause_.until(std::chrono::steady_clock::now() + kExposeWait,
               [window] { return window->isExposed(); });
}

void QtWindow::hide() {
  widget_->hide();
}

bool QtWindow::visible() const {
  return widget_->isVisible();
}

bool QtWindow::close() {
  if (main_) {
    notes_.before_press();
    notes_.write("close");
  }
  const bool agreed = !on_close_ || on_close_();
  if (!agreed && !closing_for_good_) return false;
  widget_->hide();
  if (main_) QCoreApplication::exit(agreed ? 0 : 1);
  return true;
}

// Through the widget's close, the way a close box's request comes.
void QtWindow::close_for_good() {
  closing_for_good_ = true;
  widget_->close();
}

void QtWindow::close_for_good_at_once() {
  closing_for_good_ = true;
  close();
}

void QtWindow::centre_on_screen() {
  const QRect screen = widget_->screen()->availableGeometry();
  // Until the window has been shown once its frame is not known; the client area stands in.
  const QSize outer = widget_->frameGeometry().size();
  widget_->move(screen.x() + (screen.width() - outer.width()) / 2,
                screen.y() + (screen.height() - outer.height()) / 2);
}

}  // namespace qt
