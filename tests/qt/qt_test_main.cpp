// The Qt tests share one application object, drawn offscreen unless told otherwise, on a screen
// of 1920 x 1080 pixels where the zoomed windows fit.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" ZANDORIA_QT_TEST_DIR "/offscreen_screen.json");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
