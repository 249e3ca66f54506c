#include "replay/transcript.h"

#include <array>

#include "state/sjis.h"

namespace replay {
namespace {

// Controls whose visibility the handlers change, and that the transcript follows.
constexpr std::array<const char*, 8> kFollowed = {"go_b",      "back_b",  "ken_b", "tochi_b",
                                                  "start_box", "job_box", "job_b", "job_ex_b"};

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

// "name.show" or "name.hide" for a followed control: "show name" or "hide name".
std::string visibility_line(const std::string& event) {
  for (const char* name : kFollowed) {
    std::string n(name);
    if (event == n + ".show") return "show " + n;
    if (event == n + ".hide") return "hide " + n;
  }
  return "";
}

// Tape events that stand for themselves in the transcript, with their new prefix.
constexpr std::array<std::pair<const char*, const char*>, 7> kRenamed = {{
    {"se ", "se "},
    {"confirm ", "ask "},
    {"bak.load ", "pic "},
    {"error ", "error "},
    {"message ", "message "},
    {"kao_bak.load ", "face "},
    {"hai_bak.load ", "bg "},
}};

// Tape events that stand for a whole transcript line of the story.
constexpr std::array<std::pair<const char*, const char*>, 2> kStoryEvents = {{
    // The story window's 100 ms timer runs only for the staff roll.
    {"timer 100 on", "roll"},
    {"Form2.hide", "storyend"},
}};

// A face or background that could not be loaded: its error box follows.
bool failed_story_picture(const std::string& event) {
  return starts_with(event, "kao_bak.load failed ") || starts_with(event, "hai_bak.load failed ");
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
  flush();
  emit(line);
}

void Transcript::flush() {
  if (stage_ != Stage::none) emit("set " + sjis::to_utf8(pending_));
  stage_ = Stage::none;
  end_story_typing();
}

void Transcript::end_story_typing() {
  if (story_typing_) emit("type " + sjis::to_utf8(story_text_));
  story_typing_ = false;
  story_stage_ = Stage::none;
}

void Transcript::on_story_text_event(const std::string& event) {
  if (story_typing_) {
    if (event != "Form2.repaint" && event != "pause 15") end_story_typing();
    return;
  }
  if (story_stage_ == Stage::set && event == "Form2.repaint") {
    story_stage_ = Stage::repainted;
  } else if (story_stage_ == Stage::repainted && event == "pause 15") {
    story_typing_ = true;
    story_stage_ = Stage::none;
  } else {
    story_stage_ = Stage::none;  // set at once: the label blanked for a new chapter
  }
}

void Transcript::on_set_text(const fakes::FakeLabel& label, const std::string& sjis) {
  if (label.name() != "moji_l") return;
  if (label.window_name() == "Form2") {
    story_text_ = sjis;
    if (!story_typing_) story_stage_ = Stage::set;
    return;
  }
  if (label.window_name() != "Form1") return;
  message_line_ = &label;
  if (typing_) return;
  flush();
  pending_ = sjis;
  stage_ = Stage::set;
}

void Transcript::on_message_line_event(const std::string& event) {
  if (stage_ == Stage::set && event == "Form1.repaint") {
    stage_ = Stage::repainted;
    return;
  }
  if (stage_ == Stage::repainted && event == "pause 15") {
    stage_ = Stage::none;
    typing_ = true;
    return;
  }
  flush();
}

void Transcript::on_event(const std::string& event) {
  if (starts_with(event, "moji_l.text")) return;  // seen through on_set_text
  if (stage_ != Stage::none) on_message_line_event(event);
  if (story_stage_ != Stage::none || story_typing_) on_story_text_event(event);
  if (failed_story_picture(event)) return;
  for (auto [from, to] : kStoryEvents) {
    if (event == from) {
      emit(to);
      return;
    }
  }
  if (typing_ && event == "pause 500") {
    typing_ = false;
    emit("msg " + sjis::to_utf8(message_line_ != nullptr ? message_line_->text() : ""));
    return;
  }
  if (std::string line = visibility_line(event); !line.empty()) {
    emit(line);
    return;
  }
  if (starts_with(event, "bgm.open ")) {
    emit("bgm " + event.substr(9));
    return;
  }
  if (event == "bgm.stop") {
    emit("bgm not");
    return;
  }
  for (auto [from, to] : kRenamed) {
    if (starts_with(event, from)) {
      emit(to + event.substr(std::string(from).size()));
      return;
    }
  }
}

}  // namespace replay
