// What a step may find: the blue and red drugs, gold dust, and the curse.
// QUIRK(kept): None of them caps HP or MP: the next refresh of the status panel does, so a
// raised value shows once.

#include "base/translation.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {

using text::tr;

void TForm1::show_find(const char* picture, const char* found, const char* gain) {
  show_pic(picture);
  show_msg(tr(found));
  show_msg(moji_l.text() + "\r" + tr(gain));
}

void TForm1::blue_drug() {
  show_find(state::pic::drug2, text::mark("ブルードラッグ発見"), text::mark("HPが10回復"));
  my.hp += 10;
  play_se(state::se::drug);
}

void TForm1::red_drug() {
  show_find(state::pic::drug, text::mark("レッドドラッグ発見"), text::mark("MPが5回復"));
  my.mp += 5;
  play_se(state::se::drug);
}

void TForm1::gold_dust() {
  show_find(state::pic::money, text::mark("砂金を発見!!"), text::mark("お金100円発見!!"));
  my.gold += 100;
  play_se(state::se::gold);
}

// Each keeps the larger half: 11 becomes 6, and 1 stays 1.
void TForm1::curse() {
  show_find(state::pic::noroi, text::mark("ムンドゥグルの呪いだ!!"),
            text::mark("HPとMPが半分になってしまった!!"));
  my.hp -= my.hp / 2;
  my.mp -= my.mp / 2;
  play_se(state::se::noroi);
}

}  // namespace window
