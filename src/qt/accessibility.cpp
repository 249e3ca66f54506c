#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

#include "qt/button.h"
#include "qt/gauge.h"
#include "qt/group_box.h"
#include "qt/label.h"
#include "qt/picture.h"
#include "qt/window.h"

namespace qt {

namespace {

// A label's name is its whole text, not the frame of it being typed.
class AccessibleLabel final : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(LabelWidget& label)
      : QAccessibleWidget(&label, QAccessible::StaticText), label_(label) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return label_.spoken_text();
    return QAccessibleWidget::text(t);
  }

 private:
  LabelWidget& label_;
};

// A button reads as its caption unless the design names its action. Pressed by a screen reader
// it acts as a click does: after the pause under way, and only when a click could reach it.
class AccessibleButton final : public QAccessibleWidget {
 public:
  explicit AccessibleButton(ButtonWidget& button)
      : QAccessibleWidget(&button, QAccessible::Button), button_(button) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button_.accessibleName().isEmpty()) return button_.text();
    return QAccessibleWidget::text(t);
  }
  // A button out of sight (covered, or outside the window) is not shown to the player.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    auto* window = dynamic_cast<WindowWidget*>(button_.window());
    if (window != nullptr && !window->in_sight(button_)) state.offscreen = true;
    return state;
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    auto* window = dynamic_cast<WindowWidget*>(button_.window());
    if (action != pressAction() || window == nullptr) {
      QAccessibleWidget::doAction(action);
    } else if (window->on_screen_reader_press) {
      window->on_screen_reader_press(button_);
    }
  }

 private:
  ButtonWidget& button_;
};

// A gauge reads as "value/maximum", and as a value from 0 to its maximum.
class AccessibleGauge final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleGauge(GaugeWidget& gauge)
      : QAccessibleWidget(&gauge, QAccessible::ProgressBar), gauge_(gauge) {}
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      return QStringLiteral("%1/%2").arg(gauge_.value()).arg(gauge_.maximum());
    }
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return gauge_.value(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return gauge_.maximum(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  GaugeWidget& gauge_;
};

QAccessibleInterface* game_widget_interface(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<ButtonWidget*>(object)) return new AccessibleButton(*button);
  if (auto* label = dynamic_cast<LabelWidget*>(object)) return new AccessibleLabel(*label);
  if (auto* gauge = dynamic_cast<GaugeWidget*>(object)) return new AccessibleGauge(*gauge);
  if (auto* picture = dynamic_cast<PictureWidget*>(object)) {
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  }
  if (auto* window = dynamic_cast<WindowWidget*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* group = dynamic_cast<GroupWidget*>(object)) {
    return new QAccessibleWidget(group, QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void install_accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(game_widget_interface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace qt
