/*
 * Builds the five-line score summary in two forms that share one layout. The file's form takes the
 * Japanese texts directly, and the shown form passes labels, name, job and rank through the
 * translations, so a change to the line order reaches both.
 */
#include "state/submission.h"

#include "base/sjis.h"
#include "base/translation.h"
#include "state/rank.h"
#include "state/shown_texts.h"

namespace state {
namespace {

// The five lines of the file from their parts, each ended by CR LF.
std::string five_lines(const std::string& title, const std::string& name_label,
                       const std::string& name, const tmy& my, const std::string& job,
                       const std::string& points_label, const std::string& rank) {
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  line(title);
  line(name_label + name);
  line("LV:" + std::to_string(my.lv));
  line("JOB:" + job);
  // With 60 points the Japanese line reads POINT:60点 Rank:よわっち勇者; with 4500, which no band holds,
  // it ends right after the label.
  line("POINT:" + std::to_string(my.point) + points_label + rank);
  return out;
}

}  // namespace

std::string submission_text(const GameState& game) {
  const tmy& my = game.my;
  return five_lines(sjis::lit("★ヴェルダ・データ"), sjis::lit("名前:"), my.name, my,
                    game.jobs.get(my.job), sjis::lit("点 Rank:"),
                    rank_title(my.point).value_or(""));
}

std::string shown_submission_text(const GameState& game) {
  const tmy& my = game.my;
  // The UTF-8 literal is needed here because it is what the translation is looked up by; the
  // Shift-JIS title would not serve.
  const char* rank = rank_title_literal(my.point);
  return five_lines(text::tr("★ヴェルダ・データ"), text::tr("名前:"), shown_player_name(my.name),
                    my, shown_job(game, my.job), text::tr("点 Rank:"),
                    rank != nullptr ? text::tr(rank) : std::string());
}

}  // namespace state
