#pragma once
// A group box: its background colour, a flat one-pixel frame or a sunken one, and its caption
// at the top left when it has one. Its controls are placed from its own top-left corner.

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "qt/container.h"
#include "qt/widget_control.h"
#include "qt/zoom.h"
#include "toolkit/specs.h"

namespace qt {

class GroupWidget final : public QWidget, public Zoomable {
 public:
  GroupWidget(const toolkit::GroupSpec& spec, QWidget& parent);
  // Draws the caption anew and names the box by `accessible_name`, else by the caption.
  void set_caption(const QString& caption, const QString& accessible_name);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void draw_frame(QPainter& painter, const QRect& frame) const;

  QString caption_;
  std::optional<QColor> background_;
  bool flat_;
};

class QtGroupBox final : public WidgetControl<toolkit::GroupBox>, public QtContainer {
 public:
  QtGroupBox(const toolkit::GroupSpec& spec, QWidget& parent, const QString& pictures,
             const InputNotes& notes);

  // The caption, the accessible name, the tooltip and every control in the box.
  void retranslate(const toolkit::Retranslation& retranslation) override;

  QWidget& widget() const override { return area(); }

 private:
  std::string caption_;
  std::string accessible_name_;
};

}  // namespace qt
