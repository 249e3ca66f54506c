/*
 * Builds a table of named edits that turn a save record into an unusual one: positions off the
 * road, unknown jobs and land kinds, numbers at both ends of their range, and a player far into
 * the game. Each edit changes a record in place and leaves the fields it does not name as they
 * were, so the result also depends on the record it is given. The first entry changes nothing.
 */
#include "soak/odd_saves.h"

#include <cstdint>
#include <limits>

#include "state/jobs.h"
#include "state/story.h"

namespace soak {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Far enough on to meet the temples, the upper jobs and the special job, with the stones and
// the money to take them, and the story ready for its final chapter.
void late_game(state::tmy& my) {
  // Two steps short of the lawless plot at 70 and seven short of the temple at 75.
  my.dist = 68;
  my.story = state::kLastWinChapter;
  my.lv = 30;
  my.max_hp = my.hp = 200;
  my.max_mp = my.mp = 12;
  my.gold = 1000000;
  my.ten = 100;
  for (int job = 1; job <= 12; ++job) my.job_lv.set(job, state::job::kMasteredLevel);
  // The whole stretch is filled first; run after the two lines below, this loop would turn the
  // temple and the lawless plot back into owned land.
  for (int metre = 60; metre < 100; ++metre) my.land.set(metre, state::owned);
  my.land.set(75, state::temple);
  my.land.set(70, state::lawless);
}

}  // namespace

// The table is built on the first call and kept, so the reference stays good for later calls.
const std::vector<OddSave>& odd_saves() {
  static const std::vector<OddSave> saves = {
      {"shipped", [](state::tmy&) {}},
      {"dist -5", [](state::tmy& my) { my.dist = -5; }},
      {"dist at the lowest", [](state::tmy& my) { my.dist = kMin; }},
      {"dist at the highest", [](state::tmy& my) { my.dist = kMax; }},
      {"dist 600, beyond the plots", [](state::tmy& my) { my.dist = 600; }},
      {"job 99", [](state::tmy& my) { my.job = 99; }},
      {"job -1", [](state::tmy& my) { my.job = -1; }},
      {"land 7 and -1",
       [](state::tmy& my) {
         for (int metre = 0; metre < 110; ++metre) my.land.set(metre, metre % 3 == 0 ? 7 : -1);
         // Set after the loop, which gives metre 4 the kind -1.
         my.land.set(4, state::temple);
       }},
      {"job_lv 0",
       [](state::tmy& my) {
         for (auto& level : my.job_lv) level = 0;
       }},
      {"hp at the highest", [](state::tmy& my) { my.hp = kMax; }},
      {"hp at the lowest", [](state::tmy& my) { my.hp = kMin; }},
      {"everything at the highest",
       [](state::tmy& my) {
         // The position, the job and the land are left alone here.
         my.lv = my.max_hp = my.hp = my.max_mp = my.mp = my.exp = kMax;
         my.gold = my.story = my.ten = my.point = my.wins = kMax;
         for (auto& level : my.job_lv) level = kMax;
       }},
      {"everything at the lowest",
       [](state::tmy& my) {
         my.lv = my.max_hp = my.hp = my.max_mp = my.mp = my.exp = kMin;
         my.gold = my.story = my.ten = my.point = my.wins = kMin;
         for (auto& level : my.job_lv) level = kMin;
       }},
      {"late game", late_game},
  };
  return saves;
}

}  // namespace soak
