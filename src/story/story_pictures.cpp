// The face and the background of the story. Each picture file is first loaded into its hidden
// holder, then copied enlarged onto the picture that shows it.

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/file_error.h"
#include "base/translation.h"
#include "state/paths.h"
#include "story/colors.h"
#include "story/tform2.h"

namespace story {
namespace {

using colors::kBlack;

constexpr toolkit::Rect kFaceArea = {0, 0, 150, 300};
constexpr toolkit::Rect kFaceSource = {0, 0, 75, 150};
constexpr toolkit::Rect kBackgroundArea = {0, 0, 300, 200};
constexpr int kZoomSteps = 6;
constexpr int kZoomPause = 100;  // ms per step

void fill_black(toolkit::Picture& picture, const toolkit::Rect& area) {
  toolkit::Canvas& c = picture.canvas();
  c.set_brush_color(kBlack);
  c.set_pen_color(kBlack);
  c.rectangle(area);
}

// Step k of the zoom shows the part of a 60 x 50 picture that grows from its centre: nothing
// at step 0, the whole picture at step 5.
toolkit::Rect zoom_source(int k) {
  return {30 - 6 * k, 25 - 5 * k, 30 + 6 * k, 25 + 5 * k};
}

// A name too long for the system or a link that points back to itself counts as not found.
std::string picture_error_text(const std::filesystem::path& file, bool refused) {
  std::error_code error;
  if (refused || !std::filesystem::exists(file, error)) return base::io_error_text(ENOENT);
  return text::tr("画像ﾌｧｲﾙを読み込めません");
}

}  // namespace

void TForm2::blank_pictures() {
  fill_black(kao, kFaceArea);
  fill_black(hai, kBackgroundArea);
  background_shown_ = false;
}

void TForm2::show_last_bg() {
  if (!background_shown_) {
    fill_black(hai, kBackgroundArea);
    return;
  }
  hai.canvas().copy_rect(kBackgroundArea, hai_bak.canvas(), zoom_source(kZoomSteps - 1));
}

bool TForm2::load_picture(toolkit::Picture& holder, const std::string& file) {
  std::filesystem::path path = state::cg_file(platform_.base_dir, file);
  bool refused = !state::is_plain_file_name(file);
  if (!refused && holder.load(path)) return true;
  platform_.ui.error_box(picture_error_text(path, refused) + ".");
  return false;
}

void TForm2::show_face(const std::string& file) {
  if (!load_picture(kao_bak, file)) return;
  kao.canvas().copy_rect(kFaceArea, kao_bak.canvas(), kFaceSource);
}

void TForm2::show_bg(const std::string& file) {
  if (!load_picture(hai_bak, file)) return;
  for (int k = 0; k < kZoomSteps; ++k) {
    hai.canvas().copy_rect(kBackgroundArea, hai_bak.canvas(), zoom_source(k));
    form.repaint();
    platform_.clock.pause(kZoomPause);
  }
  background_shown_ = true;
}

}  // namespace story
