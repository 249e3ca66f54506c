// The status panel: everything of the window that shows the player record, rebuilt from the
// record on every tick of the 10 ms timer and whenever a handler needs it at once.

#include <string>

#include "base/translation.h"
#include "state/jobs.h"
#include "state/rank.h"
#include "state/shown_texts.h"
#include "window/colors.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

constexpr std::int32_t kMaxPoint = 999999999;

// The panel's fixed texts in Shift-JIS, in the language of the moment.
struct PanelTexts {
  const std::string& lawless = tr("無法地帯");
  const std::string& owned = tr("所有地");
  const std::string& temple = tr("神殿");
  const std::string& buy = tr("この土地を買う");
  const std::string& reincarnate = tr("転生");
  const std::string& distance = tr("距離:");
};

// Appends the parts in order to one text.
template <class... Parts>
std::string joined(const Parts&... parts) {
  std::string out;
  out.reserve(160);
  (out.append(parts), ...);
  return out;
}

std::string num(std::int32_t n) {
  return std::to_string(n);
}

}  // namespace

void TForm1::refresh_status() {
  // A clamp or a cap always changes an input: the last refresh left them all in range.
  bool changed = shown_ != StatusInputs::of(game_);
  const int shown_progress = hp_l.progress();
  const int shown_max = hp_l.max_value();

  // 1. Points stay within the score's range.
  if (my.point < 0) my.point = 0;
  if (my.point > kMaxPoint) my.point = kMaxPoint;

  if (changed) show_record();

  // 7. HP bar. QUIRK(kept): the value before the maximum, so a raised value shows one refresh
  // late.
  hp_l.set_progress(my.hp);
  hp_l.set_max_value(my.max_hp);

  // 12, 13. Caps. QUIRK(kept): after the texts, so a raised value shows once before it is
  // lowered.
  if (my.hp > my.max_hp) my.hp = my.max_hp;
  if (my.mp > my.max_mp) my.mp = my.max_mp;
  if (my.job_lv.get(my.job) > state::job::kMasteredLevel)
    my.job_lv.set(my.job, state::job::kMasteredLevel);

  // 14. The reincarnation box covers the message line; its own label mirrors it.
  bool mirrored = job_box.visible() && moji_l2.text() != moji_l.text();
  if (job_box.visible()) moji_l2.set_text(moji_l.text());

  refresh_changed_ =
      changed || mirrored || hp_l.progress() != shown_progress || hp_l.max_value() != shown_max;
}

void TForm1::retranslate_status() {
  if (shown_) show_record();
}

// Steps 2 to 6 and 8 to 11 of the refresh: every text, colour and button the record decides.
// They are skipped while nothing they show has changed (the caps were applied after the last
// time they ran, so a capped value always counts as a change).
void TForm1::show_record() {
  const PanelTexts t;

  // 2. Rank line.
  const char* rank = state::rank_title_literal(my.point);
  std::string title = rank != nullptr ? tr(rank) : "????";
  rank_l.set_text(tr("%1点 ,Rank>%2", {num(my.point), title}));

  // 3. The whole status text turns red when HP is a fifth of the maximum or less.
  state_l.set_font_color(my.max_hp / 5 < my.hp ? colors::kStatusText : colors::kRed);

  // 4. Land kind of the current metre.
  std::int32_t kind = my.land.get(my.dist);
  const std::string* kind_text = &t.lawless;
  if (kind == state::lawless) {
    tochi_b.set_text(t.buy);
  } else if (kind == state::owned) {
    kind_text = &t.owned;
    tochi_b.set_text(tr("宿を取る(-%1円)", {num(my.lv)}));
  } else if (kind == state::temple) {
    kind_text = &t.temple;
    tochi_b.set_text(t.reincarnate);
  } else {
    static const std::string none;
    kind_text = &none;
  }
  muhou_cg.set_visible(kind == state::lawless);
  house_cg.set_visible(kind == state::owned);
  ten_cg.set_visible(kind == state::temple);

  // 5. Job level, "M" once mastered.
  std::int32_t job_level = my.job_lv.get(my.job);
  std::string job_level_text = job_level >= state::job::kMasteredLevel ? "M" : num(job_level);

  // 6. Status text.
  state_l.set_text(joined(state::shown_player_name(my.name), "\r",                                //
                          "JOB:", state::shown_job(game_, my.job), " Lv:", job_level_text, "\r",  //
                          "LV:", num(my.lv), " exp:", num(my.exp), "/99", "\r",                   //
                          "HP:", num(my.hp), "/", num(my.max_hp), "\r",                           //
                          "\r",                                                                   //
                          "MP:", num(my.mp), "/", num(my.max_mp), "\r",                           //
                          t.distance, num(my.dist), "m", "\r",                                    //
                          *kind_text));

  // 8, 9. Money and stones.
  gold_l.set_text(tr("GOLD:%1円", {num(my.gold)}));
  ten_l.set_text(tr("転生石:%1コ", {num(my.ten)}));

  // 10. Enemy line over the picture, only in a fight.
  e_state_l.set_text(game_.in_battle == 1
                         ? joined(state::shown_enemy_name(game_), "\r", "LV:", num(game_.enemy.lv))
                         : std::string());

  // 11. Magic and Extra buttons follow the MP maximum alone.
  magic_b.set_visible(my.max_mp >= 3);
  hatena_b.set_visible(my.max_mp >= 5);

  shown_ = StatusInputs::of(game_);
}

}  // namespace window
