// Reincarnation: the player pays stones for a job and gets points for it. Nothing else of
// the player changes; the job levels stay with their jobs.

#include <array>
#include <cstdint>
#include <string>

#include "base/translation.h"
#include "state/media_files.h"
#include "state/shown_texts.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

struct JobPrice {
  std::int32_t stones;
  std::int32_t points;
};

// By job number. Job 0 is where a new game starts; no button offers it.
constexpr std::array<JobPrice, 14> kJobPrices = {{
    {0, 0},   // 0
    {1, 1},   // 1 ナイト
    {1, 2},   // 2 シスター
    {1, 3},   // 3 盗賊
    {1, 4},   // 4 拳法家
    {2, 5},   // 5 ウィザードリィ
    {2, 6},   // 6 野生児
    {2, 7},   // 7 アーサー
    {1, 8},   // 8 エンジェル
    {2, 9},   // 9 影
    {1, 10},  // 10 拳を極めし者
    {3, 15},  // 11 ネクロマンサー
    {4, 20},  // 12 ＴＯＲＡ
    {3, 30},  // 13 ｻﾞﾝﾄﾞﾘｱ
}};

std::string too_few_stones_text(std::int32_t stones) {
  return tr("転生石が足りません。（転生石が%1個必要です）", {std::to_string(stones)});
}

}  // namespace

void TForm1::reincarnate(int n) {
  const JobPrice& price = kJobPrices.at(static_cast<std::size_t>(n));
  play_se(state::se::key);
  if (platform_.ui.confirm(tr("転生しますか？")) == toolkit::Answer::no) {
    play_se(state::se::but);
    return;
  }
  if (my.ten < price.stones) {
    play_se(state::se::but);
    moji_l.set_text(too_few_stones_text(price.stones));
    return;
  }
  my.job = n;
  show_msg(tr("%1は【%2】に転生を遂げた。",
              {state::shown_player_name(my.name), state::shown_job(game_, n)}));
  play_se(state::se::next);
  my.ten -= price.stones;
  my.point += price.points;
}

}  // namespace window
