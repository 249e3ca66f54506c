/*
 * Turns a toolkit button's description into a Qt push button and passes its clicks to the game.
 * The control keeps the game's own strings and gives the widget only their display form, so a
 * change of language starts from the kept strings. The widget likewise keeps its font and glyph at
 * zoom 1 and works out each zoom from those.
 */
#include "qt/button.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>

#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/keys.h"
#include "qt/picture_files.h"

namespace qt {

namespace {

// The button's hint with the keys that press it after it.
QString tooltip(const std::string& name, const std::string& hint) {
  // Empty parts are left out, so a hint or keys alone carry no stray space, and neither gives an
  // empty string, for which Qt shows no tooltip.
  QStringList parts;
  if (!hint.empty()) parts << display_text(hint);
  const QString keys = button_keys_text(name);
  if (!keys.isEmpty()) parts << keys;
  return parts.join(QChar(u' '));
}

}  // namespace

ButtonWidget::ButtonWidget(QWidget& parent, QFont font, QImage glyph)
    : QPushButton(&parent), font_(std::move(font)), glyph_(std::move(glyph)) {
  zoom_changed(zoom_of(*this));
}

void ButtonWidget::zoom_changed(int zoom) {
  setFont(zoomed(font_, zoom));
  if (glyph_.isNull()) return;
  int scale = pixel_scale_of(*this);
  QImage glyph = enlarged(glyph_, scale);
  // The ratio makes the enlarged glyph exactly as large as the icon size below: 16 pixels at scale
  // 4 and zoom 2 become 64, and 64 / (4 / 2) = 32 = 16 * 2.
  glyph.setDevicePixelRatio(static_cast<qreal>(scale) / zoom);
  setIcon(QIcon(QPixmap::fromImage(glyph)));
  setIconSize(glyph_.size() * zoom);
}

QtButton::QtButton(const toolkit::ButtonSpec& spec, QWidget& parent, const QString& pictures,
                   const InputNotes& notes)
    : text_(spec.text), name_(spec.name), hint_(spec.hint), accessible_name_(spec.accessible_name) {
  widget_ = new ButtonWidget(parent, spec.font ? to_qfont(*spec.font) : parent.font(),
                             glyph_with_transparency(stored_picture(pictures, spec.glyph)));
  widget_->setText(display_text(spec.text));
  widget_->setToolTip(tooltip(spec.name, spec.hint));
  // A screen reader reads the caption as the button's name unless the design names its action.
  widget_->setAccessibleName(display_text(spec.accessible_name));
  // A click gives any button the keyboard focus; only tab stops are reached by the Tab key.
  widget_->setFocusPolicy(spec.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  widget_->setAutoDefault(false);
  // Without a handler a click leaves no note. The lambda holds `this` and a reference to `notes`,
  // so both must last as long as the widget can be clicked.
  QObject::connect(widget_, &QPushButton::clicked, [this, &notes, name = spec.name] {
    if (!on_click_) return;
    notes.before_press();
    notes.write("click " + name);
    on_click_();
    notes.press_over();
  });
  place(*widget_, spec.geometry, spec.visible, spec.name);
}

void QtButton::retranslate(const toolkit::Retranslation& retranslation) {
  set_text(retranslation(text_));
  hint_ = retranslation(hint_);
  widget_->setToolTip(tooltip(name_, hint_));
  // Setting the tooltip replaced all of it, so the help's hint has to be added after.
  add_help_hint(*widget_);
  const std::string name = retranslation(accessible_name_);
  if (name == accessible_name_) return;
  accessible_name_ = name;
  widget_->setAccessibleName(display_text(name));
}

// An unchanged text returns early and leaves the widget untouched.
void QtButton::set_text(const std::string& sjis) {
  if (sjis == text_) return;
  text_ = sjis;
  widget_->setText(display_text(sjis));
}

}  // namespace qt
