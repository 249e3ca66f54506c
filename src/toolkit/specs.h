#pragma once
// How a control looks when its window is built: the design values the game gives each control.

#include <optional>
#include <string>

#include "toolkit/types.h"

namespace toolkit {

struct LabelSpec {
  std::string name;
  Geometry geometry;
  bool visible = true;
  std::string text;                 // Shift-JIS
  std::optional<Color> background;  // none: transparent
  Font font;
  bool word_wrap = false;
  bool centred = false;
  // One line as tall as the label: where the descenders of its Latin letters (p, g, y) would
  // fall below the label, the line stands higher, where the label cuts the least of those
  // letters (nothing, when they are no taller than the label). Other texts sit on the font's
  // ascent as every label's do.
  bool letters_whole = false;
  std::string
      accessible_name;  // Shift-JIS: what the label tells, for a screen reader; may be empty
};

struct ButtonSpec {
  std::string name;
  Geometry geometry;
  bool visible = true;
  std::string text;          // Shift-JIS caption
  std::string hint;          // Shift-JIS tooltip, empty for none
  std::optional<Font> font;  // none: the window's font
  bool tab_stop = false;
  std::string glyph;            // name of a picture stored with the program, empty for none
  std::string accessible_name;  // Shift-JIS: the action for a screen reader; empty: the caption
};

struct PictureSpec {
  std::string name;
  Geometry geometry;
  bool visible = true;
  bool stretch = false;         // the picture is stretched to the control's size
  std::string image;            // name of a picture stored with the program, empty for none
  std::string accessible_name;  // Shift-JIS: what it shows, for a screen reader; may be empty
};

struct GroupSpec {
  std::string name;
  Geometry geometry;
  bool visible = true;
  std::string caption;              // Shift-JIS, empty for none
  std::optional<Color> background;  // none: the window's background
  bool flat = false;
  std::string accessible_name;  // Shift-JIS: for a screen reader; empty: the caption
};

struct GaugeSpec {
  std::string name;
  Geometry geometry;
  bool visible = true;
  Color fore = 0x000000;
  Color back = 0xFFFFFF;
  std::string accessible_name;  // Shift-JIS: what it measures, for a screen reader
};

struct WindowSpec {
  std::string name;
  std::string caption;  // Shift-JIS
  int client_width = 0;
  int client_height = 0;
  std::optional<Color> background;  // none: the system's button face
  Font font;
};

}  // namespace toolkit
