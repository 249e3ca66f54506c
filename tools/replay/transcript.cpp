#include "replay/transcript.h"

#include "base/sjis.h"
#include "headless/ui.h"

namespace replay {
namespace {

// The main window's message line.
bool is_message_line(const headless::Label& label) {
  return label.name() == "moji_l" && label.window_name() == "Form1";
}

// The story window's text.
bool is_story_text(const headless::Label& label) {
  return label.name() == "moji_l" && label.window_name() == "Form2";
}

// The buttons that the status panel shows and hides from max_mp on every refresh; like the
// rest of the status panel, they are not written.
bool ruled_by_status_panel(const headless::ControlState& control) {
  return control.window_name() == "Form1" &&
         (control.name() == "magic_b" || control.name() == "hatena_b");
}

// The controls a player sees and presses: every button and every box.
bool followed(const headless::ControlState& control) {
  bool button_or_box = dynamic_cast<const headless::Button*>(&control) != nullptr ||
                       dynamic_cast<const headless::GroupBox*>(&control) != nullptr;
  return button_or_box && !ruled_by_status_panel(control);
}

}  // namespace

std::string escaped(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

void Transcript::emit(const std::string& line) {
  out_(escaped(line));
}

void Transcript::note(const std::string& line) {
  emit(line);
}

void Transcript::on_event(const headless::Event& event) {
  std::visit([this](const auto& e) { on(e); }, event);
}

void Transcript::on(const headless::TextSet& e) {
  if (e.way == headless::TextWay::at_once && is_message_line(*e.label)) {
    emit("set " + sjis::to_utf8(e.sjis));
  }
}

void Transcript::on(const headless::TypingEnded& e) {
  if (is_message_line(*e.label)) emit("msg " + sjis::to_utf8(e.label->text()));
  if (is_story_text(*e.label)) emit("type " + sjis::to_utf8(e.label->text()));
}

void Transcript::on(const headless::VisibilityChanged& e) {
  if (followed(*e.control)) emit((e.shown ? "show " : "hide ") + e.control->name());
  // The story window goes away when a chapter ends.
  if (e.control->name() == "Form2" && !e.shown) emit("storyend");
}

void Transcript::on(const headless::Asked& e) {
  emit("ask " + sjis::to_utf8(e.sjis_question));
}

void Transcript::on(const headless::MessageBoxShown& e) {
  emit("message " + sjis::to_utf8(e.sjis_text));
}

void Transcript::on(const headless::ErrorBoxShown& e) {
  emit("error " + sjis::to_utf8(e.sjis_text));
}

void Transcript::on(const headless::EffectPlayed& e) {
  emit("se " + e.file);
}

void Transcript::on(const headless::MusicOpened& e) {
  emit("bgm " + e.file);
}

void Transcript::on(const headless::MusicStopped&) {
  emit("bgm not");
}

// The picture area's holder: every picture of the walk and the fights is loaded into it. The
// story window's holders take its faces and backgrounds.
void Transcript::on(const headless::PictureLoaded& e) {
  if (e.picture->name() == "bak") emit("pic " + e.file);
  if (e.picture->name() == "kao_bak") emit("face " + e.file);
  if (e.picture->name() == "hai_bak") emit("bg " + e.file);
}

// The story window's 100 ms timer runs only for the staff roll.
void Transcript::on(const headless::TimerSwitched& e) {
  if (e.interval_ms == 100 && e.on) emit("roll");
}

}  // namespace replay
