// A chapter from its opening to its end: the records run one after the other, the commands at
// once, and each text waits for "OK".

#include "base/file_error.h"
#include "state/media_files.h"
#include "story/tform2.h"

namespace story {
namespace {
constexpr int kLastRecord = kStoryRecords - 1;
}  // namespace

bool TForm2::open_story(int n) {
  blank_pictures();
  base::FileResult read = load_chapter(platform_.base_dir, n, story_lines);
  if (!read.ok) {
    platform_.ui.error_box(base::error_box_text(read));
    return false;
  }
  chapter_ = n;
  lines_anew_.reset();
  form1_.hide();
  form.show();
  story_pos = 0;
  moji_l.set_text("");
  next_line();
  return true;
}

// QUIRK(mended): A chapter that runs past its last record ends there as if the next record read
// "end".
void TForm2::next_line() {
  if (lines_anew_) {
    story_lines = std::move(*lines_anew_);
    lines_anew_.reset();
  }
  for (;;) {
    if (story_pos > kLastRecord) {
      end_chapter();
      return;
    }
    const tstory& line = story_lines[static_cast<std::size_t>(story_pos)];
    if (line.cmd == "hai") {
      show_bg(line.arg);
    } else if (line.cmd == "mid") {
      form1_.play_bgm(line.arg);
    } else if (line.cmd == "end") {
      end_chapter();
      return;
    } else if (line.cmd == "clear") {
      start_roll();
      return;
    } else {
      if (!line.cmd.empty()) show_face(line.cmd);
      type_text(line.arg);
      return;
    }
    ++story_pos;
  }
}

void TForm2::end_chapter() {
  chapter_ = 0;
  form.hide();
  form1_.show();
  story_pos = 0;
}

void TForm2::start_roll() {
  chapter_ = 0;
  roll_tick = 0;
  Timer1.set_enabled(true);
}

void TForm2::follow_language() {
  if (chapter_ != 0) {
    StoryLines anew;
    if (load_chapter(platform_.base_dir, chapter_, anew).ok && same_steps(story_lines, anew)) {
      lines_anew_ = std::move(anew);
    }
  }
  if (roll_tick > 0) redraw_roll();
}

void TForm2::ok_bClick() {
  ok_b.set_visible(false);
  form.repaint();
  form1_.play_se(state::se::key);
  ++story_pos;
  next_line();
}

}  // namespace story
