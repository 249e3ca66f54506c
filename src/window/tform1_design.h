#pragma once
// The main window as its design lays it out: every control with its place, size, colours,
// fonts and texts. Controls are made in drawing order: labels, pictures and the gauge first,
// then buttons and boxes over them, each box followed by its contents.

#include "toolkit/ui.h"

namespace window {

struct TForm1Design {
  explicit TForm1Design(toolkit::Ui& ui);

  toolkit::Window& form;  // Form1, the main window; closing it saves and ends the program

  toolkit::Label& cg_bak;      // black square behind the picture; red while flash_cg blinks
  toolkit::Picture& cg;        // the picture area: the walk, enemies, events
  toolkit::Label& state_l;     // the status text
  toolkit::Label& e_state_l;   // enemy name and level over the top of the picture, in a fight
  toolkit::Picture& house_cg;  // land icon of the current metre: owned
  toolkit::Picture& muhou_cg;  // land icon: lawless
  toolkit::Picture& ten_cg;    // land icon: temple
  toolkit::Gauge& hp_l;        // the HP bar
  toolkit::Label& moji_l;      // the message line
  toolkit::Label& ten_l;       // reincarnation stones held
  toolkit::Label& gold_l;      // money
  toolkit::Label& rank_l;      // points and rank title
  toolkit::Picture& bak;       // hidden holder of the last picture loaded from cg/

  toolkit::Button& go_b;      // "すすむ": a step forward
  toolkit::Button& ken_b;     // "剣": the sword
  toolkit::Button& back_b;    // "もどる": a step back
  toolkit::Button& magic_b;   // the heal magic; the status panel shows it from max_mp 3
  toolkit::Button& tochi_b;   // land, inn or temple, its caption after the land kind
  toolkit::Button& hatena_b;  // the Extra; the status panel shows it from max_mp 5

  // The title box, over the whole window at the start.
  toolkit::GroupBox& start_box;
  toolkit::Label& Label1;    // the credit line
  toolkit::Picture& Image2;  // the title logo
  toolkit::Label& Label2;    // the subtitle
  toolkit::Button& BitBtn2;  // "COUTINUE" (handler testClick): play the loaded game
  toolkit::Button& BitBtn3;  // "NEW GAME" (handler bClick)

  // The reincarnation box: one button per job, with the job's effect as its hint.
  toolkit::GroupBox& job_box;
  toolkit::Label& moji_l2;    // the box's message line
  toolkit::Button& Button14;  // "戻る": leaves the box
  toolkit::Button& Button2;   // job 1, basic jobs follow down the column
  toolkit::Button& bb;        // job 2
  toolkit::Button& Button4;   // job 3
  toolkit::Button& Button6;   // job 4
  toolkit::Button& Button7;   // job 5
  toolkit::Button& Button8;   // job 6
  toolkit::GroupBox& job_b;   // "上級職": the upper jobs
  toolkit::Button& Button13;  // job 7
  toolkit::Button& Button10;  // job 8
  toolkit::Button& Button11;  // job 9
  toolkit::Button& Button5;   // job 10
  toolkit::Button& Button9;   // job 11
  toolkit::Button& Button12;  // job 12
  toolkit::Button& job_ex_b;  // job 13, the special job

  toolkit::Button& Button16;  // QUIRK(kept): outside the window, pressed by the keyboard alone
};

}  // namespace window
