#include "toolkit/gauge_model.h"

#include <gtest/gtest.h>

namespace {

TEST(GaugeModel, ValueSetBeforeMaximumIsCutToTheOldMaximumOnce) {
  toolkit::GaugeModel g;  // 0 of 100
  g.set_max_value(10);
  g.set_progress(10);
  EXPECT_EQ(g.percent(), 100);
  // A level-up raised max_hp to 12 and hp to 12: value first, then maximum.
  g.set_progress(12);
  g.set_max_value(12);
  EXPECT_EQ(g.progress(), 10);
  EXPECT_EQ(g.percent(), 83);
  g.set_progress(12);
  g.set_max_value(12);
  EXPECT_EQ(g.percent(), 100);
}

TEST(GaugeModel, ClampsAndTruncates) {
  toolkit::GaugeModel g;
  g.set_max_value(3);
  g.set_progress(-5);
  EXPECT_EQ(g.progress(), 0);
  g.set_progress(2);
  EXPECT_EQ(g.percent(), 66);
  EXPECT_EQ(g.filled_width(125), 82);  // 125 * 66 / 100
  g.set_max_value(1);
  EXPECT_EQ(g.progress(), 1);
  g.set_max_value(0);
  EXPECT_EQ(g.percent(), 0);
  g.set_max_value(-7);  // a save file may hold any maximum
  EXPECT_EQ(g.percent(), 0);
  EXPECT_EQ(g.filled_width(125), 0);
}

}  // namespace
