#pragma once
// The toolkit layer on Qt 6 Widgets. Every window draws the same on every desktop: the Fusion
// style with its own palette, and the game's gothic face served by IPAPGothic.

#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "qt/timer.h"
#include "qt/window.h"
#include "toolkit/ui.h"

namespace qt {

class QtUi final : public toolkit::Ui {
 public:
  // Needs the application object. base_dir holds the program and its stored pictures
  // (ui/<name>.bmp); the application's title (Shift-JIS) is the caption of the message boxes.
  QtUi(std::filesystem::path base_dir, const std::string& sjis_title);
  // The first window made is the main window: closing it ends the program.
  toolkit::Window& make_window(const toolkit::WindowSpec& spec) override;
  toolkit::Timer& make_timer(int interval_ms, bool enabled, std::function<void()> on_tick) override;
  toolkit::Answer confirm(const std::string& sjis_question) override;
  void message_box(const std::string& sjis_text) override;
  void error_box(const std::string& sjis_text) override;

 private:
  // The window the boxes belong to: the active one, else the first one shown.
  QWidget* box_owner() const;

  std::filesystem::path base_dir_;
  QString title_;
  std::vector<std::unique_ptr<QtWindow>> windows_;
  std::vector<std::unique_ptr<QtTimer>> timers_;
};

}  // namespace qt
