#include "state/submission.h"

#include "base/sjis.h"
#include "state/rank.h"

namespace state {

std::string submission_text(const GameState& game) {
  const tmy& my = game.my;
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  line(sjis::lit("★ヴェルダ・データ"));
  line(sjis::lit("名前:") + my.name);
  line("LV:" + std::to_string(my.lv));
  line("JOB:" + game.jobs.get(my.job));
  line("POINT:" + std::to_string(my.point) + sjis::lit("点 Rank:") +
       rank_title(my.point).value_or(""));
  return out;
}

}  // namespace state
