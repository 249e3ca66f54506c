// The buttons of the reincarnation box: one per job, and "戻る" to close the box.

#include "base/translation.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {

// The argument is the job number, which indexes kJobPrices, and not the number in the handler's
// name: Button13Click passes 7, for 2 stones and 7 points.
void TForm1::Button2Click() {
  reincarnate(1);
}
void TForm1::bbClick() {
  reincarnate(2);
}
void TForm1::Button4Click() {
  reincarnate(3);
}
void TForm1::Button6Click() {
  reincarnate(4);
}
void TForm1::Button7Click() {
  reincarnate(5);
}
void TForm1::Button8Click() {
  reincarnate(6);
}
void TForm1::Button13Click() {
  reincarnate(7);
}
void TForm1::Button10Click() {
  reincarnate(8);
}
void TForm1::Button11Click() {
  reincarnate(9);
}
void TForm1::Button5Click() {
  reincarnate(10);
}
void TForm1::Button9Click() {
  reincarnate(11);
}
void TForm1::Button12Click() {
  reincarnate(12);
}
// reincarnate checks the stones but not the levels; open_temple shows this button only when the
// levels of jobs 1 to 12 sum to at least 60.
void TForm1::job_ex_bClick() {
  reincarnate(13);
}

// Hides the box without changing job or stones; open_temple sets its place and the optional
// buttons afresh at the next opening.
void TForm1::Button14Click() {
  play_se(state::se::but);
  job_box.set_visible(false);
  moji_l.set_text(text::tr("どうしますか？"));
}

}  // namespace window
