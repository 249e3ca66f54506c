/*
 * Finds the title for a score by walking a fixed table of point ranges and taking the first one
 * that holds it. The UTF-8 entry serves as it stands for translation, while the other function
 * builds on that same lookup and converts the result to Shift-JIS.
 */
#include "state/rank.h"

#include <array>

#include "base/sjis.h"
#include "base/translation.h"

namespace state {
namespace {

struct Band {
  std::int32_t low;
  std::int32_t high;
  const char* title;  // UTF-8
};

// Both ends belong to a band, so 50 and 51 get different titles. Negative points, 4001 to 5000 and
// anything above 9999 fall in no band.
constexpr std::array<Band, 14> kBands{{
    {0, 50, text::mark("よわっち戦士")},
    {51, 100, text::mark("よわっち勇者")},
    {101, 250, text::mark("ナイト")},
    {251, 399, text::mark("ジャック")},
    {400, 539, text::mark("クィーン")},
    {540, 700, text::mark("キング")},
    {701, 900, text::mark("エース")},
    {901, 1300, text::mark("ジョーカー")},
    {1301, 1500, text::mark("ｴﾚﾒﾝﾄｼﾞｮｰｶｰ")},
    {1501, 2000, text::mark("ヘルメス")},
    {2001, 2999, text::mark("ハデス")},
    {3000, 4000, text::mark("ワンダー")},
    {5001, 7000, text::mark("Zandoria")},
    {7001, 9999, text::mark("さよなら！！")},
}};

}  // namespace

const char* rank_title_literal(std::int32_t points) {
  for (const Band& band : kBands) {
    if (points >= band.low && points <= band.high) return band.title;
  }
  return nullptr;
}

std::optional<std::string> rank_title(std::int32_t points) {
  const char* title = rank_title_literal(points);
  if (title == nullptr) return std::nullopt;
  return sjis::lit(title);
}

}  // namespace state
