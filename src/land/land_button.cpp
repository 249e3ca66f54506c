// The land button acts on the plot under the player. QUIRK(kept): Its caption, set by the
// status refresh from the plot's kind, decides what a click does.

#include <string>

#include "base/translation.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {

using text::tr;

void TForm1::tochi_bClick() {
  play_se(state::se::key);
  const std::string caption = tochi_b.text();
  if (caption == tr("この土地を買う")) {
    buy_land();
  } else if (caption == tr("宿を取る(-%1円)", {std::to_string(my.lv)})) {
    stay_at_inn();
  } else if (caption == tr("転生")) {
    open_temple();
  }
}

}  // namespace window
