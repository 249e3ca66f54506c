/*
 * Checks the conversion between UTF-8 and the Shift-JIS of code page 932 in both directions. Going
 * to Shift-JIS is strict and throws on a character the code page lacks, while going back is
 * lenient, because it must cope with text cut in the middle of a character. The table of game
 * texts is run through both, and the smaller tests pin down exact bytes and the edge cases.
 */
#include "base/sjis.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Every fixed text the game shows or writes. Each must convert to Shift-JIS and back unchanged.
const char* const kGameTexts[] = {
    "ザンドリア　ver1.6",
    "すやりん",
    "確認",
    "はい",
    "いいえ",
    "どうする？",
    "どうしますか？",
    "すすむ",
    "もどる",
    "剣",
    "魔法(MP-2)",
    "この土地を買う",
    "エクストラ(MP-5)",
    "COUTINUE",
    "NEW GAME",
    "Button16",
    "上級職",
    "戻る",
    "STORY MODE BOX",
    "OK",
    "moji_l",
    "新しくゲームをはじめます。もしこれまでのデータがあればそれは消去されます。よろしいですか？",
    "けっこんおめでとう。\r\rこれをつくったひと：ほむ",
    "ゾエル",
    "点 ,Rank>",
    "????",
    "JOB:",
    " Lv:",
    "LV:",
    " exp:",
    "/99",
    "HP:",
    "MP:",
    "距離:",
    "無法地帯",
    "所有地",
    "神殿",
    "宿を取る(-",
    "円)",
    "転生",
    "GOLD:",
    "円",
    "転生石:",
    "コ",
    "★ヴェルダ・データ",
    "名前:",
    "POINT:",
    "点 Rank:",
    "よわっち戦士",
    "よわっち勇者",
    "ナイト",
    "ジャック",
    "クィーン",
    "キング",
    "エース",
    "ジョーカー",
    "ｴﾚﾒﾝﾄｼﾞｮｰｶｰ",
    "ヘルメス",
    "ハデス",
    "ワンダー",
    "Zandoria",
    "さよなら！！",
    "ﾌｧｲﾙが見つかりません",
    "入力値が数値ではありません",
    "ﾌｧｲﾙへのｱｸｾｽが拒否されました",
    "ﾃﾞｨｽｸに空きがありません",
    "ﾌｧｲﾙを開けません",
    "ﾌｧｲﾙの入出力ｴﾗｰです",
    "トコ",
    "ザッ",
    "ここに辿りつくにはまだ早すぎたようだ・・・・",
    "50ｍまで戻されてしまった!!",
    "宿屋に到着した。",
    "zzZZZ....",
    "回復した!",
    "敵があらわれた!!",
    "Ｍｒ．ｕｆｏがアラワレタ!!",
    "Ｍｒ．ｕｆｏ",
    "落とし穴だ!!",
    "・・・すぐに避けたので落ちなかった。",
    "ヒューン！！",
    "m 戻されてしまった!",
    "ブルードラッグ発見",
    "HPが10回復",
    "レッドドラッグ発見",
    "MPが5回復",
    "砂金を発見!!",
    "お金100円発見!!",
    "ムンドゥグルの呪いだ!!",
    "HPとMPが半分になってしまった!!",
    "剣をふってみた",
    "クリティカル!!",
    "ダメージHit!",
    "Miss!",
    "の攻撃",
    "ダメージくらった",
    "敵をたおした!",
    "ＥＸＰ　＋",
    " !!",
    "お金　＋",
    "円!!",
    "転生石を1コ拾った!!",
    "【",
    "】としてのJOBレベルが上がった!",
    "】をマスターした。",
    "死んでしまったぞ・・・!",
    "・・・・ネクロマンスの力で復活した！！",
    "なんと魔の力により復活を遂げた!!",
    "お金を半分うしなった...",
    "ここの土地が無法地帯へと戻ってしまった。",
    "5m戻されてしまった。",
    "LVup!!\rHPが",
    "増えた",
    "MPが",
    "なんと魔法を覚えた!!",
    "なんとエクストラを覚えた!!",
    "体力を",
    "回復した",
    "体力を10回復した",
    "＞イリューガ",
    "＞竜言語魔法",
    "のダメージ分、",
    "＞いたずら",
    "敵のＨＰと自分のＨＰを入れ替えてしまった!!",
    "使えません。",
    "MPが足りません",
    "一番先の所有地は、",
    "ｍ地点ですが、そこまでワープしますか？",
    "ｍ地点へとワープした!!",
    "ｍ地点です。ここの土地を買いますか？",
    "お金が足りません",
    "ｍ地点の土地を買った。",
    "(次回よりここで宿を取ったりできるようになりました。)",
    "なんと、この土地から神殿を発見した。",
    "なんと、地面の下から転生石を1コ発見した!!",
    "zzZZZZ..\r少し回復した",
    "どの人生を送りますか？\r貴方なたは今【",
    "】です。",
    "ナイト",
    "シスター",
    "盗賊",
    "拳法家",
    "ウィザードリィ",
    "野生児",
    "アーサー",
    "エンジェル",
    "影",
    "拳を極めし者",
    "ネクロマンサー",
    "ＴＯＲＡ",
    "ｻﾞﾝﾄﾞﾘｱ",
    "攻撃力が上がります。",
    "回復力が増します",
    "アイテムを発見しやすくなります。",
    "クリティカルが出やすくなります",
    "【エクストラ】で攻撃魔法が使えます。",
    "落とし穴を避けることができます",
    "攻撃に長けています",
    "回復魔法に長け、歩くたびに回復してゆきます",
    "【エクストラ】で竜言語魔法を使えます。",
    "二回攻撃がたまにできるようになります",
    "死んでも数分の１の確率で蘇ります",
    "【エクストラ】で敵と自分のＨＰを入れ替えてしまえます。",
    "お金の取得が数倍になります。",
    "転生しますか？",
    "転生石が足りません。（転生石が1個必要です）",
    "転生石が足りません。（転生石が2個必要です）",
    "転生石が足りません。（転生石が3個必要です）",
    "転生石が足りません。（転生石が4個必要です）",
    "は【",
    "】に転生を遂げた。",
};

// The assertion ends the test at the first text that throws, because there would be no bytes to
// convert back.
TEST(Sjis, EveryGameTextConvertsBothWays) {
  for (const char* text : kGameTexts) {
    std::string bytes;
    ASSERT_NO_THROW(bytes = sjis::from_utf8(text)) << text;
    EXPECT_EQ(sjis::to_utf8(bytes), text);
  }
}

// Code page 932 and other Shift-JIS tables disagree on characters such as the wide tilde and the
// wide minus, so their bytes are fixed here. A half-width ｴ takes one byte and 剣 takes two.
TEST(Sjis, UsesCodePage932Bytes) {
  EXPECT_EQ(sjis::from_utf8("～"), "\x81\x60");
  EXPECT_EQ(sjis::from_utf8("－"), "\x81\x7C");
  EXPECT_EQ(sjis::from_utf8("ｴ"), "\xB4");
  EXPECT_EQ(sjis::from_utf8("剣"), "\x8C\x95");
  EXPECT_EQ(sjis::from_utf8("ソ"), "\x83\x5C");  // trail byte is a backslash
  EXPECT_EQ(sjis::from_utf8("\r"), "\r");
}

// Equal addresses show that the second call returns the stored string instead of a new one, so a
// reference from the first call stays good across it.
TEST(Sjis, LiteralIsConvertedOnceAndKept) {
  const std::string& a = sjis::lit("敵があらわれた!!");
  const std::string& b = sjis::lit("敵があらわれた!!");
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a, sjis::from_utf8("敵があらわれた!!"));
}

TEST(Sjis, RejectsCharactersOutsideTheCodePage) {
  EXPECT_THROW(sjis::from_utf8("😀"), std::invalid_argument);
}

// The bytes are 61 82 A0 82 A2. Cutting after two leaves the lead byte 82 without its second half,
// which is dropped without a replacement mark.
TEST(Sjis, DisplayDropsAHalfCharacterAtTheEnd) {
  std::string text = sjis::from_utf8("aあい");       // 5 bytes: a, then two 2-byte characters
  EXPECT_EQ(sjis::to_utf8(text.substr(0, 2)), "a");  // ends inside あ
  EXPECT_EQ(sjis::to_utf8(text.substr(0, 3)), "aあ");
  EXPECT_EQ(sjis::to_utf8(text.substr(0, 4)), "aあ");  // ends inside い
  EXPECT_EQ(sjis::to_utf8(""), "");
}

TEST(Sjis, DisplayReplacesBytesThatFormNoCharacter) {
  // A0 is neither a character nor a lead byte, so it becomes U+FFFD, which is EF BF BD in UTF-8,
  // and the x after it survives.
  EXPECT_EQ(sjis::to_utf8("\xA0x"), "\xEF\xBF\xBDx");
  // 81 is a lead byte, but 20 cannot be a second byte. Only the 81 is replaced, and the space is
  // read again as a character of its own.
  EXPECT_EQ(sjis::to_utf8("\x81\x20!"), "\xEF\xBF\xBD !");
}

}  // namespace
