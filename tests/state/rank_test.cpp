/*
 * Pins the title for a number of points at both ends of each band, and the points that have none.
 */
#include "state/rank.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/sjis.h"

namespace {

struct RankCase {
  std::int32_t points;
  const char* title;  // nullptr: no title
};

TEST(RankTitle, EveryBandBoundary) {
  // Both ends belong to their band: 50 is still よわっち戦士 and 51 already よわっち勇者. No title exists
  // below 0, from 4001 to 5000, or from 10000 on.
  const RankCase cases[] = {
      {INT_MIN, nullptr},     {-1, nullptr},         {0, "よわっち戦士"},   {50, "よわっち戦士"},
      {51, "よわっち勇者"},   {100, "よわっち勇者"}, {101, "ナイト"},       {250, "ナイト"},
      {251, "ジャック"},      {399, "ジャック"},     {400, "クィーン"},     {539, "クィーン"},
      {540, "キング"},        {700, "キング"},       {701, "エース"},       {900, "エース"},
      {901, "ジョーカー"},    {1300, "ジョーカー"},  {1301, "ｴﾚﾒﾝﾄｼﾞｮｰｶｰ"}, {1500, "ｴﾚﾒﾝﾄｼﾞｮｰｶｰ"},
      {1501, "ヘルメス"},     {2000, "ヘルメス"},    {2001, "ハデス"},      {2999, "ハデス"},
      {3000, "ワンダー"},     {4000, "ワンダー"},    {4001, nullptr},       {4500, nullptr},
      {5000, nullptr},        {5001, "Zandoria"},    {7000, "Zandoria"},    {7001, "さよなら！！"},
      {9999, "さよなら！！"}, {10000, nullptr},      {999999999, nullptr},  {INT_MAX, nullptr},
  };
  for (const RankCase& c : cases) {
    auto title = state::rank_title(c.points);
    if (c.title == nullptr) {
      EXPECT_FALSE(title.has_value()) << c.points;
    } else {
      // Must be an ASSERT, since reading *title from an empty optional is undefined.
      ASSERT_TRUE(title.has_value()) << c.points;
      EXPECT_EQ(sjis::to_utf8(*title), c.title) << c.points;
    }
  }
}

TEST(RankTitle, HalfWidthKatakanaKeepsItsSingleBytes) {
  // Half-width katakana are one byte each in Shift-JIS.
  EXPECT_EQ(state::rank_title(1400)->size(), 11u);
}

}  // namespace
