/*
 * Builds the story window in one pass: the constructor makes the window, then adds each control to
 * it and keeps the references the toolkit hands back. Members are initialised in the order the
 * header declares them, not the order written here, so form must stay declared first: the others
 * call it as they are initialised.
 */
#include "story/tform2_design.h"

#include "base/translation.h"
#include "story/colors.h"

namespace story {
namespace {

using namespace colors;
using toolkit::bold;
using toolkit::italic;

toolkit::WindowSpec story_window() {
  return {.name = "Form2",
          .caption = "STORY MODE BOX",
          .client_width = 455,
          .client_height = 307,
          .background = kBlack};
}

toolkit::LabelSpec text_label() {
  return {.name = "moji_l",
          .geometry = {152, 208, 301, 97},
          .text = "moji_l",
          .background = kBlack,
          .font = {.height = 19, .color = kGreen, .style = bold},
          .word_wrap = true,
          .accessible_name = text::tr("物語")};
}

// The story window's only button takes the focus, so Enter and Space press "OK" too.
toolkit::ButtonSpec ok_button() {
  // Shares the label's right and bottom edges: 364 + 89 and 152 + 301 both give 453, 276 + 29 and
  // 208 + 97 both give 305. Move one and the other must follow.
  return {.name = "ok_b",
          .geometry = {364, 276, 89, 29},
          .text = "OK",
          .font = toolkit::Font{.height = 12, .style = bold | italic},
          .tab_stop = true};
}

}  // namespace

TForm2Design::TForm2Design(toolkit::Ui& ui)
    : form(ui.make_window(story_window())),
      kao(form.add_picture(
          {.name = "kao", .geometry = {0, 4, 150, 300}, .accessible_name = text::tr("顔")})),
      hai(form.add_picture(
          {.name = "hai", .geometry = {152, 4, 300, 200}, .accessible_name = text::tr("背景")})),
      moji_l(form.add_label(text_label())),
      ok_b(form.add_button(ok_button())),
      kao_bak(
          form.add_picture({.name = "kao_bak", .geometry = {472, 40, 29, 73}, .visible = false})),
      hai_bak(
          form.add_picture({.name = "hai_bak", .geometry = {504, 40, 29, 73}, .visible = false})) {}

}  // namespace story
