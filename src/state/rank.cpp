#include "state/rank.h"

#include <array>

#include "base/sjis.h"

namespace state {
namespace {

struct Band {
  std::int32_t low;
  std::int32_t high;
  const char* title;  // UTF-8
};

constexpr std::array<Band, 14> kBands{{
    {0, 50, "よわっち戦士"},
    {51, 100, "よわっち勇者"},
    {101, 250, "ナイト"},
    {251, 399, "ジャック"},
    {400, 539, "クィーン"},
    {540, 700, "キング"},
    {701, 900, "エース"},
    {901, 1300, "ジョーカー"},
    {1301, 1500, "ｴﾚﾒﾝﾄｼﾞｮｰｶｰ"},
    {1501, 2000, "ヘルメス"},
    {2001, 2999, "ハデス"},
    {3000, 4000, "ワンダー"},
    {5001, 7000, "Zandoria"},
    {7001, 9999, "さよなら！！"},
}};

}  // namespace

std::optional<std::string> rank_title(std::int32_t points) {
  for (const Band& band : kBands) {
    if (points >= band.low && points <= band.high) return sjis::lit(band.title);
  }
  return std::nullopt;
}

}  // namespace state
