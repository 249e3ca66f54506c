#pragma once
// The main window as its design lays it out: every control with its place, size, colours,
// fonts and texts. Controls are made in drawing order: labels, pictures and the gauge first,
// then buttons and boxes over them, each box followed by its contents.

#include "toolkit/ui.h"

namespace window {

struct TForm1Design {
  explicit TForm1Design(toolkit::Ui& ui);

  toolkit::Window& form;

  toolkit::Label& cg_bak;
  toolkit::Picture& cg;
  toolkit::Label& state_l;
  toolkit::Label& e_state_l;
  toolkit::Picture& house_cg;
  toolkit::Picture& muhou_cg;
  toolkit::Picture& ten_cg;
  toolkit::Gauge& hp_l;
  toolkit::Label& moji_l;
  toolkit::Label& ten_l;
  toolkit::Label& gold_l;
  toolkit::Label& rank_l;
  toolkit::Picture& bak;

  toolkit::Button& go_b;
  toolkit::Button& ken_b;
  toolkit::Button& back_b;
  toolkit::Button& magic_b;
  toolkit::Button& tochi_b;
  toolkit::Button& hatena_b;

  // The title box.
  toolkit::GroupBox& start_box;
  toolkit::Label& Label1;
  toolkit::Picture& Image2;
  toolkit::Label& Label2;
  toolkit::Button& BitBtn2;
  toolkit::Button& BitBtn3;

  // The reincarnation box.
  toolkit::GroupBox& job_box;
  toolkit::Label& moji_l2;
  toolkit::Button& Button14;
  toolkit::Button& Button2;
  toolkit::Button& bb;
  toolkit::Button& Button4;
  toolkit::Button& Button6;
  toolkit::Button& Button7;
  toolkit::Button& Button8;
  toolkit::GroupBox& job_b;
  toolkit::Button& Button13;
  toolkit::Button& Button10;
  toolkit::Button& Button11;
  toolkit::Button& Button5;
  toolkit::Button& Button9;
  toolkit::Button& Button12;
  toolkit::Button& job_ex_b;

  toolkit::Button& Button16;
};

}  // namespace window
