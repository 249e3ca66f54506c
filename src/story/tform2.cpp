/*
 * Ties the story window's timer, close box and button to the methods that handle them. The
 * handlers keep a pointer to this object, so it must not move while they can run.
 */
#include "story/tform2.h"

namespace story {
namespace {
constexpr int kRollInterval = 100;  // ms
}  // namespace

TForm2::TForm2(toolkit::Platform& platform, const state::GameState& game, MainWindow& form1)
    : TForm2Design(platform.ui),
      Timer1(platform.ui.make_pacing_timer(kRollInterval, false, [this] { Timer1Timer(); })),
      platform_(platform),
      game_(game),
      form1_(form1) {
  form.set_on_close([this] { return FormClose(); });
  ok_b.set_on_click([this] { ok_bClick(); });
}

bool TForm2::FormClose() {
  return form1_.close();
}

}  // namespace story
