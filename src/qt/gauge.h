#pragma once
// A horizontal bar without border or text: the filled part from the left in the fore colour,
// the rest in the back colour. It is redrawn only when its filled percentage changes. A screen
// reader reads it as a progress bar with its value and maximum ("30/40"), told of each change.

#include <QColor>
#include <QWidget>
#include <string>

#include "qt/widget_control.h"
#include "qt/zoom.h"
#include "toolkit/gauge_model.h"
#include "toolkit/specs.h"

namespace qt {

class GaugeWidget final : public QWidget, public Zoomable {
 public:
  GaugeWidget(const toolkit::GaugeSpec& spec, QWidget& parent);
  void set_percent(int percent);
  int percent() const { return percent_; }
  // The value and maximum a screen reader reads.
  void set_value(int value, int maximum);
  int value() const { return value_; }
  int maximum() const { return maximum_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int percent_ = 0;
  int value_ = 0;
  int maximum_ = 0;
  QColor fore_;
  QColor back_;
};

class QtGauge final : public WidgetControl<toolkit::Gauge> {
 public:
  QtGauge(const toolkit::GaugeSpec& spec, QWidget& parent);
  void set_progress(int value) override;
  void set_max_value(int maximum) override;
  int progress() const override { return model_.progress(); }
  int max_value() const override { return model_.max_value(); }
  void retranslate(const toolkit::Retranslation& retranslation) override;

  QWidget& widget() const override { return *widget_; }

 private:
  void show_values();

  GaugeWidget* widget_;  // owned by its parent widget
  toolkit::GaugeModel model_;
  std::string accessible_name_;
};

}  // namespace qt
