#pragma once
// What happened through the in-memory toolkit, as typed events: what a player would have seen
// and heard, for tools that follow a game as it runs. The controls are those of the fake
// toolkit and live as long as it does.

#include <string>
#include <variant>

namespace headless {

class ControlState;
class Label;
class Picture;

// How a label's text was set: at once, or as one frame of a text being typed.
enum class TextWay { at_once, typed };

struct TextSet {
  const Label* label;
  std::string sjis;
  TextWay way;
};
// The label has typed its text to the end; it shows the whole text now.
struct TypingEnded {
  const Label* label;
};
struct VisibilityChanged {
  const ControlState* control;
  bool shown;
};
struct Asked {
  std::string sjis_question;
};
struct MessageBoxShown {
  std::string sjis_text;
};
struct ErrorBoxShown {
  std::string sjis_text;
};
struct EffectPlayed {
  std::string file;
};
struct MusicOpened {
  std::string file;
};
struct MusicStopped {};
struct PictureLoaded {
  const Picture* picture;
  std::string file;
};

struct TimerSwitched {
  int interval_ms;
  bool on;
};

using Event =
    std::variant<TextSet, TypingEnded, VisibilityChanged, Asked, MessageBoxShown, ErrorBoxShown,
                 EffectPlayed, MusicOpened, MusicStopped, PictureLoaded, TimerSwitched>;

}  // namespace headless
