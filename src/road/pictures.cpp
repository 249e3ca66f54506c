// The picture area during the walk and the fights: bak holds the last picture loaded, and cg
// shows its top-left 10 x 10 pixels enlarged tenfold.

#include "state/paths.h"
#include "window/colors.h"
#include "window/picture_area.h"
#include "window/tform1.h"

namespace window {

// QUIRK(mended): A picture that cannot be read leaves bak black, so the picture area shows
// black and the event goes on to its end.
void TForm1::show_pic(const std::string& file) {
  if (!bak.load(state::cg_file(platform_.base_dir, file))) {
    toolkit::Canvas& c = bak.canvas();
    c.set_brush_color(colors::kBlack);
    c.set_pen_color(colors::kBlack);
    c.rectangle(kPictureSource);
  }
  draw_bak();
}

void TForm1::draw_bak() {
  cg.canvas().copy_rect(kWholePicture, bak.canvas(), kPictureSource);
}

}  // namespace window
