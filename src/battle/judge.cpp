// The end of a fight: the win with its rewards and the next story chapter, or the death with
// its losses, unless the necromancer rises again.

#include <cstdint>
#include <string>

#include "base/translation.h"
#include "state/enemies.h"
#include "state/jobs.h"
#include "state/media_files.h"
#include "state/paths.h"
#include "state/road.h"
#include "state/shown_texts.h"
#include "state/story.h"
#include "window/picture_area.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

constexpr toolkit::Rect kShrunkPicture = {5, 5, 95, 95};
constexpr int kAnimationFrames = 51;
constexpr int kCentre = 50;

constexpr std::int32_t kMetresBackAtDeath = 5;

// A second chance of the necromancer: one in two.
bool rises(std::int32_t job, toolkit::Random& random) {
  return job == state::job::kNecromancer && random.below(2) == 0;
}

}  // namespace

// The enemy is tested first: when both have no HP left, the player wins.
void TForm1::judge() {
  refresh_status();
  if (game_.enemy.hp <= 0) {
    win();
  } else if (my.hp <= 0) {
    die();
  }
}

void TForm1::win() {
  play_se(state::se::win);
  shrink_picture();
  cg.clear();
  show_msg(tr("敵をたおした!"));
  win_experience();
  win_money();
  lv_up();
  if (game_.enemy_no == state::kVisitor) {
    show_msg(tr("転生石を1コ拾った!!"));
    my.ten += 1;
    my.point += 1;
  }
  win_job_level();
  leave_battle();
  // QUIRK(kept): Not capped here: the next status refresh caps it.
  my.hp += my.max_hp / 5;
  count_win();
}

// By the enemy's level against the player's.
void TForm1::win_experience() {
  toolkit::Random& random = platform_.random;
  std::int64_t above = std::int64_t{game_.enemy.lv} - my.lv;
  std::int32_t c = 0;
  if (above < 0) {
    c = 5;
  } else if (above == 0) {
    c = 10 + random.below(6);
  } else if (above == 1) {
    c = 22 + random.below(10);
  } else if (above == 2) {
    c = 30 + random.below(15);
  } else {
    c = 50 + random.below(50);
  }
  show_msg(tr("ＥＸＰ　＋%1 !!", {std::to_string(c)}));
  my.exp += c;
  refresh_status();
}

void TForm1::win_money() {
  std::int32_t m = 10 * game_.enemy.lv;
  if (my.job == state::job::kSpecial) m *= my.job_lv.get(state::job::kSpecial);
  show_msg(tr("お金　＋%1円!!", {std::to_string(m)}));
  my.gold += m;
  refresh_status();
}

// One chance in `job` per win; the starting job never gains a level and a mastered job no more.
void TForm1::win_job_level() {
  std::int32_t job = my.job;
  bool drawn = platform_.random.below(job) == 0;
  // QUIRK(mended): A job number from outside the table of job levels has no level to raise.
  if (!drawn || job == state::job::kNone || !my.job_lv.holds(job)) return;
  if (my.job_lv.get(job) >= state::job::kMasteredLevel) return;
  const std::string& name = state::shown_job(game_, job);
  show_msg(tr("【%1】としてのJOBレベルが上がった!", {name}));
  my.job_lv.set(job, my.job_lv.get(job) + 1);
  my.point += job * 10 * my.job_lv.get(job);
  if (my.job_lv.get(job) == state::job::kMasteredLevel) {
    show_msg(moji_l.text() + "\r" + tr("【%1】をマスターした。", {name}));
  }
}

// A story chapter comes after `story` + 10 wins; after the last one the count starts again.
void TForm1::count_win() {
  my.wins += 1;
  if (my.wins < my.story + 10) return;
  my.wins = 0;
  // The final chapter comes from the end of the road, never from a win. QUIRK(mended): A count
  // below the first chapter (an edited save) climbs back towards it without opening chapters
  // that do not exist.
  if (my.story < state::kLastWinChapter) {
    my.story += 1;
    if (my.story >= state::kFirstChapter) open_story(my.story);
  }
}

void TForm1::die() {
  play_se(state::se::die);
  if (rises(my.job, platform_.random)) {
    // QUIRK(kept): The fight goes on with the player at 0 HP or below.
    show_msg(tr("死んでしまったぞ・・・!"));
    show_msg(moji_l.text() + "\r" + tr("・・・・ネクロマンスの力で復活した！！"));
    return;
  }
  // QUIRK(mended): Without its picture the death goes on with all its losses.
  if (bak.load(state::cg_file(platform_.base_dir, state::pic::die))) grow_picture();
  show_msg(tr("死んでしまったぞ・・・!"));
  cg.clear();
  if (rises(my.job, platform_.random)) {
    flash_black();
    show_msg(tr("なんと魔の力により復活を遂げた!!"));
    my.hp = my.max_hp / 5;
    leave_battle();
    return;
  }
  show_msg(tr("お金を半分うしなった..."));
  my.gold -= my.gold / 2;
  std::int32_t here = my.land.get(my.dist);
  if (here == state::owned || here == state::temple) {
    my.land.set(my.dist, state::lawless);
    show_msg(moji_l.text() + "\r" + tr("ここの土地が無法地帯へと戻ってしまった。"));
    my.point -= 5;
  }
  show_msg(tr("5m戻されてしまった。"));
  // QUIRK(mended): Compared before subtracting, so that the lowest positions of an edited save
  // do not wrap round to the highest.
  my.dist = my.dist <= kMetresBackAtDeath ? state::kFirstMetre : my.dist - kMetresBackAtDeath;
  leave_battle();
  my.hp = 1;
  my.point -= 1;
}

// Each frame is drawn at once, with no pause between them.
void TForm1::shrink_picture() {
  toolkit::Canvas& c = cg.canvas();
  for (int i = 0; i < kAnimationFrames; ++i) {
    c.copy_rect(kShrunkPicture, c, kWholePicture);
    form.repaint();
  }
}

void TForm1::grow_picture() {
  toolkit::Canvas& c = cg.canvas();
  for (int i = 0; i < kAnimationFrames; ++i) {
    c.copy_rect({kCentre - i, kCentre - i, kCentre + i, kCentre + i}, bak.canvas(), kPictureSource);
    form.repaint();
  }
}

}  // namespace window
