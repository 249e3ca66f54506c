// Buying the plot under the player. Some plots hide a temple or a reincarnation stone; which
// ones depends on the metre alone.

#include <cstdint>
#include <string>

#include "base/translation.h"
#include "state/media_files.h"
#include "state/road.h"
#include "window/tform1.h"

namespace window {
namespace {

using state::kRoadEnd;
using text::tr;

constexpr std::int32_t kPointsForLand = 5;
constexpr std::int32_t kPointsForTemple = 50;
constexpr std::int32_t kPointsForStone = 10;

std::int32_t price_of_plot(std::int32_t dist) {
  return dist * 3 + 1;
}

bool temple_lies_at(std::int32_t dist) {
  return dist % 25 == 0 && dist != 0 && dist != kRoadEnd;
}

bool stone_lies_at(std::int32_t dist) {
  return dist % 10 == 0 && dist != 0 && dist != 50 && dist != kRoadEnd;
}

}  // namespace

// Only a lawless plot that lies in land is for sale. QUIRK(mended): A saved game may put the player
// on a metre outside land, where nothing could be bought and the price could even be negative, or
// on a plot of a kind the game does not know, which keeps the caption of the metre before: there
// the click is refused before any question.
void TForm1::buy_land() {
  if (!my.land.holds(my.dist) || my.land.get(my.dist) != state::lawless) {
    play_se(state::se::but);
    return;
  }
  // 1, 2. Within land the price runs from 1 to 1537 円.
  std::int32_t price = price_of_plot(my.dist);
  std::string dist = std::to_string(my.dist);
  toolkit::Answer answer = platform_.ui.confirm(
      tr("%1ｍ地点です。ここの土地を買いますか？\r%2円", {dist, std::to_string(price)}));
  // 3.
  if (answer == toolkit::Answer::no) {
    play_se(state::se::but);
    return;
  }
  // 4.
  if (my.gold < price) {
    moji_l.set_text(tr("お金が足りません"));
    play_se(state::se::but);
    return;
  }
  // 5. The inn caption and the house show before the message is typed.
  play_se(state::se::buy);
  my.land.set(my.dist, state::owned);
  my.gold -= price;
  refresh_status();
  form.repaint();
  // 6.
  show_msg(
      tr("%1ｍ地点の土地を買った。\r(次回よりここで宿を取ったりできるようになりました。)", {dist}));
  my.point += kPointsForLand;
  // 7.
  if (temple_lies_at(my.dist)) {
    my.land.set(my.dist, state::temple);
    refresh_status();
    form.repaint();
    show_msg(tr("なんと、この土地から神殿を発見した。"));
    my.point += kPointsForTemple;
  }
  // 8.
  if (stone_lies_at(my.dist)) {
    show_msg(tr("なんと、地面の下から転生石を1コ発見した!!"));
    my.ten += 1;
    my.point += kPointsForStone;
  }
}

}  // namespace window
