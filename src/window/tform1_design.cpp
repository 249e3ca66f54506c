/*
 * Builds the game's main window in one constructor: it asks the toolkit for the window, then for
 * each control in turn, and keeps the reference that each call returns. Small helpers fill in the
 * specs that several controls share, so that message lines, job buttons and land icons differ only
 * in what their callers pass. Contents are added through their box, whose reference has to be set
 * first, and their places count from that box's corner.
 */
#include "window/tform1_design.h"

#include "base/translation.h"
#include "state/media_files.h"
#include "window/colors.h"

namespace window {
namespace {

using text::tr;
using toolkit::bold;
using toolkit::italic;

using namespace colors;

// Controls placed past this client area are out of sight: start_box at x 524 until FormCreate
// moves it to 0, 0, and Button16 at 248, 276. A larger area could bring such controls into view.
toolkit::WindowSpec main_window() {
  // Designated initializers have to keep the order in which the spec declares its fields, here and
  // in the helpers below; a field left out takes its default.
  return {.name = "Form1",
          .caption = tr("ザンドリア　ver1.6"),
          .client_width = 239,
          .client_height = 248};
}

// moji_l and moji_l2 share this look and the same opening text, and differ in name and place
// alone: 237 by 37 in the window, 229 by 25 at the foot of job_box.
toolkit::LabelSpec message_label(const char* name, toolkit::Geometry geometry) {
  return {.name = name,
          .geometry = geometry,
          .text = tr("どうする？"),
          .background = kWhite,
          .font = {.height = 12, .color = kMessageText, .style = bold},
          .word_wrap = true,
          .accessible_name = tr("メッセージ")};
}

toolkit::ButtonSpec button(const char* name, toolkit::Geometry geometry, const char* caption,
                           bool visible = true) {
  return {.name = name, .geometry = geometry, .visible = visible, .text = tr(caption)};
}

// The six upper jobs ask for a tab stop; the basic jobs and job_ex_b leave it off. Visibility is
// no parameter here: the buttons come into view with job_box, which starts hidden.
toolkit::ButtonSpec job_button(const char* name, toolkit::Geometry geometry, const char* caption,
                               const char* hint, bool tab_stop = false) {
  return {.name = name,
          .geometry = geometry,
          .text = tr(caption),
          .hint = tr(hint),
          .tab_stop = tab_stop};
}

// Basic jobs stand in one column of the box, upper jobs in one column of their group,
// every 28 pixels down.
toolkit::Geometry basic_job(int row) {
  // Rows run from 0 to 5. A button is 29 high on a step of 28, so neighbours overlap by one pixel.
  // Row 5 starts at 16 + 140 = 156 and ends at 185, level with the foot of Button14, 169 high from
  // y 16.
  return {36, 16 + 28 * row, 89, 29};
}
// These places count from job_b, itself at y 4 in job_box, so row 0 lies at 4 + 12 = 16 there, in
// line with the first basic job. Row 5 ends at 12 + 140 + 29 = 181, within the group's height of
// 185.
toolkit::Geometry upper_job(int row) {
  return {4, 12 + 28 * row, 96, 29};
}

// The land kind's icon, named by the kind it shows.
toolkit::PictureSpec land_icon(const char* name, const char* image, const char* kind) {
  // All three icons take this one place, in the lower right of state_l, which spans x 104 to 237
  // and y 0 to 101. They are made after that label to lie over it, and a later icon covers an
  // earlier one if both are visible.
  return {.name = name,
          .geometry = {204, 68, 30, 30},
          .stretch = true,
          .image = image,
          .accessible_name = tr(kind)};
}

}  // namespace

// Members are initialized in the order the header declares them, not the one written here, and
// this is also the drawing order. Moving one there changes what covers what, and a control ahead
// of its parent would use a reference not yet set. job_ex_b needs it: it spans x 88 to 169, over
// the basic column that ends at 125 and job_b that starts at 128, so it is made after both. cg,
// 100 by 100, lies over the 101 by 101 cg_bak and leaves one pixel of it at the right and bottom.
TForm1Design::TForm1Design(toolkit::Ui& ui)
    : form(ui.make_window(main_window())),
      cg_bak(
          form.add_label({.name = "cg_bak", .geometry = {0, 0, 101, 101}, .background = kBlack})),
      cg(form.add_picture(
          {.name = "cg", .geometry = {0, 0, 100, 100}, .accessible_name = tr("場面")})),
      state_l(form.add_label({.name = "state_l",
                              .geometry = {104, 0, 133, 101},
                              .text = "state_l",
                              .background = kBlack,
                              .font = {.height = 12, .color = kStatusText, .style = bold},
                              .word_wrap = true,
                              .accessible_name = tr("ステータス")})),
      e_state_l(form.add_label({.name = "e_state_l",
                                .geometry = {0, 0, 101, 25},
                                .font = {.height = 11, .color = kFuchsia, .style = bold},
                                .word_wrap = true,
                                .accessible_name = tr("敵")})),
      house_cg(
          form.add_picture(land_icon("house_cg", state::ui_pic::land_house, text::mark("所有地")))),
      muhou_cg(form.add_picture(
          land_icon("muhou_cg", state::ui_pic::land_lawless, text::mark("無法地帯")))),
      ten_cg(form.add_picture(land_icon("ten_cg", state::ui_pic::land_temple, text::mark("神殿")))),
      hp_l(form.add_gauge({.name = "hp_l",
                           .geometry = {112, 48, 125, 11},
                           .fore = kGaugeFilled,
                           .back = kGaugeEmpty,
                           .accessible_name = "HP"})),
      moji_l(form.add_label(message_label("moji_l", {0, 104, 237, 37}))),
      ten_l(form.add_label({.name = "ten_l",
                            .geometry = {0, 219, 117, 13},
                            .text = "ten_l",
                            .background = kStonesBack,
                            .font = {.height = 13, .color = kAqua, .style = bold},
                            .accessible_name = tr("転生石")})),
      gold_l(form.add_label({.name = "gold_l",
                             .geometry = {120, 219, 117, 13},
                             .text = "gold_l",
                             .background = kGoldBack,
                             .font = {.height = 13, .color = kGoldText, .style = bold},
                             .accessible_name = tr("所持金")})),
      rank_l(form.add_label({.name = "rank_l",
                             .geometry = {0, 234, 237, 12},
                             .text = "rank_l",
                             .background = kRankBack,
                             .font = {.height = 12, .color = kWhite, .style = bold},
                             .centred = true,
                             .letters_whole = true,
                             .accessible_name = tr("ランク")})),
      bak(form.add_picture(
          {.name = "bak", .geometry = {132, 268, 100, 100}, .visible = false, .stretch = true})),
      go_b(form.add_button(button("go_b", {0, 144, 117, 25}, text::mark("すすむ")))),
      ken_b(form.add_button(button("ken_b", {120, 144, 117, 25}, text::mark("剣")))),
      back_b(form.add_button(button("back_b", {0, 168, 117, 25}, text::mark("もどる")))),
      magic_b(
          form.add_button(button("magic_b", {120, 168, 117, 25}, text::mark("魔法(MP-2)"), false))),
      tochi_b(form.add_button(button("tochi_b", {0, 192, 117, 25}, text::mark("この土地を買う")))),
      hatena_b(form.add_button(
          button("hatena_b", {120, 192, 117, 25}, text::mark("エクストラ(MP-5)"), false))),
      start_box(form.add_group({.name = "start_box",
                                .geometry = {524, 36, 237, 249},
                                .background = kTitleBack,
                                .flat = true,
                                .accessible_name = tr("タイトル")})),
      Label1(start_box.add_label({.name = "Label1",
                                  .geometry = {8, 231, 225, 14},
                                  .text = tr("制作：ザンドリア制作委員会　2026"),
                                  .background = kCreditBack,
                                  .font = {.height = 12, .color = kAqua, .style = bold},
                                  .word_wrap = true})),
      Image2(start_box.add_picture({.name = "Image2",
                                    .geometry = {0, 0, 237, 101},
                                    .stretch = true,
                                    .image = state::ui_pic::title_logo,
                                    .accessible_name = tr("ザンドリア")})),
      Label2(
          start_box.add_label({.name = "Label2",
                               .geometry = {72, 92, 92, 13},
                               .text = tr("百メートルの旅"),
                               .font = {.height = 13, .color = kSubtitleText, .style = italic}})),
      BitBtn2(
          start_box.add_button({.name = "BitBtn2",
                                .geometry = {60, 132, 117, 29},
                                // QUIRK(kept): the game's spelling; the English edition mends it
                                .text = tr("COUTINUE"),
                                .glyph = state::ui_pic::glyph_continue,
                                .accessible_name = tr("つづきから")})),
      BitBtn3(start_box.add_button({.name = "BitBtn3",
                                    .geometry = {60, 172, 117, 29},
                                    .text = "NEW GAME",
                                    .glyph = state::ui_pic::glyph_new_game,
                                    .accessible_name = tr("はじめから")})),
      job_box(form.add_group({.name = "job_box",
                              .geometry = {252, 32, 237, 217},
                              .visible = false,
                              .accessible_name = tr("転生")})),
      moji_l2(job_box.add_label(message_label("moji_l2", {4, 188, 229, 25}))),
      Button14(job_box.add_button(button("Button14", {4, 16, 29, 169}, text::mark("戻る")))),
      Button2(job_box.add_button(job_button("Button2", basic_job(0), text::mark("ナイト"),
                                            text::mark("攻撃力が上がります。")))),
      bb(job_box.add_button(
          job_button("bb", basic_job(1), text::mark("シスター"), text::mark("回復力が増します")))),
      Button4(job_box.add_button(job_button("Button4", basic_job(2), text::mark("盗賊"),
                                            text::mark("アイテムを発見しやすくなります。")))),
      Button6(job_box.add_button(job_button("Button6", basic_job(3), text::mark("拳法家"),
                                            text::mark("クリティカルが出やすくなります")))),
      Button7(job_box.add_button(job_button("Button7", basic_job(4), text::mark("ウィザードリィ"),
                                            text::mark("【エクストラ】で攻撃魔法が使えます。")))),
      Button8(job_box.add_button(job_button("Button8", basic_job(5), text::mark("野生児"),
                                            text::mark("落とし穴を避けることができます")))),
      job_b(job_box.add_group(
          {.name = "job_b", .geometry = {128, 4, 105, 185}, .caption = tr("上級職")})),
      Button13(job_b.add_button(job_button("Button13", upper_job(0), text::mark("アーサー"),
                                           text::mark("攻撃に長けています"), true))),
      Button10(job_b.add_button(job_button("Button10", upper_job(1), text::mark("エンジェル"),
                                           text::mark("回復魔法に長け、歩くたびに回復してゆきます"),
                                           true))),
      Button11(
          job_b.add_button(job_button("Button11", upper_job(2), text::mark("影"),
                                      text::mark("【エクストラ】で竜言語魔法を使えます。"), true))),
      Button5(
          job_b.add_button(job_button("Button5", upper_job(3), text::mark("拳を極めし者"),
                                      text::mark("二回攻撃がたまにできるようになります"), true))),
      Button9(job_b.add_button(job_button("Button9", upper_job(4), text::mark("ネクロマンサー"),
                                          text::mark("死んでも数分の１の確率で蘇ります"), true))),
      Button12(job_b.add_button(
          job_button("Button12", upper_job(5), text::mark("ＴＯＲＡ"),
                     text::mark("【エクストラ】で敵と自分のＨＰを入れ替えてしまえます。"), true))),
      job_ex_b(job_box.add_button(job_button("job_ex_b", {88, 84, 81, 29}, text::mark("ｻﾞﾝﾄﾞﾘｱ"),
                                             text::mark("お金の取得が数倍になります。")))),
      Button16(form.add_button({.name = "Button16",
                                .geometry = {248, 276, 81, 25},
                                .text = "Button16",
                                .tab_stop = true})) {}

}  // namespace window
