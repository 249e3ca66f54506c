#pragma once
// The page's side of the web face (library.js, which hands each call to page.js): the document's
// elements by number, the boxes, the input, the sound and the saved files. Texts are UTF-8;
// colours are the game's 0x00BBGGRR, and -1 for none.

#include <cstdint>

extern "C" {

int web_make_window(const char* name, const char* caption, int width, int height, int background,
                    int font_height, int font_style);
// kind: "label", "button", "picture", "gauge" or "group"; parent: a window's or a group's number.
int web_make_control(const char* kind, int parent, const char* name, int left, int top, int width,
                     int height, int shown);
void web_place(int id, int left, int top, int width, int height);
void web_show(int id, int shown);
// A label's text, a button's caption, a group's caption, a window's caption.
void web_set_text(int id, const char* text);
void web_set_accessible_name(int id, const char* text);
void web_set_hint(int id, const char* text);
// style: the bits of toolkit::FontStyle.
void web_label_style(int id, int background, int color, int height, int style, int wrap,
                     int centred);
void web_set_colors(int id, int background, int color);
// height 0: the window's font; glyph: the file of the button's picture, empty for none.
void web_button_style(int id, int height, int style, const char* glyph, int tab_stop);
void web_group_style(int id, int background, int flat);
void web_gauge(int id, int fore, int back, int percent, int value, int maximum);

// A picture stretched to its control's size, or shown at its own.
void web_picture_style(int id, int stretch);
// Pictures: a white bitmap of the size, an empty (transparent) picture, and drawing on it.
void web_canvas_blank(int id, int width, int height);
void web_canvas_clear(int id);
void web_canvas_rectangle(int id, int left, int top, int right, int bottom, int brush, int pen,
                          int pen_width);
void web_canvas_line(int id, int x0, int y0, int x1, int y1, int pen, int pen_width);
void web_canvas_text(int id, int x, int y, const char* text, int height, int style, int color,
                     int brush);
void web_canvas_copy(int id, int left, int top, int right, int bottom, int source, int source_left,
                     int source_top, int source_right, int source_bottom);
// Reads the picture file of the game's file system into the picture; waits for it to be decoded.
// 1 when it could be read.
int web_canvas_load(int id, const char* path);

// A message for the screen reader's live region.
void web_announce(const char* text);

void web_show_question(const char* caption, const char* text, const char* yes, const char* no);
void web_show_message(const char* caption, const char* text, int error);
void web_hide_box();
void web_set_title(const char* text);

// Waits for the player's next input, at most `timeout_ms` (none: -1), and gives it as one line
// of words (malloc'ed, for the caller to free); "" when the time ran out. While a box is open
// only what answers the box and what is no input of the windows come; the windows' input waits.
char* web_next_input(int box_open, int timeout_ms);
// How much shorter than asked the pause that begins now should be: 8 while Shift is held.
int web_speed();

// Sound: a wave of the game's file system, decoded once; played queued on the one channel.
int web_wave_open(const char* path);
void web_wave_play(int wave);
void web_wave_release(int wave);
// Music: the tune rendered for the MIDI file of that path; its end comes as the input "music".
int web_music_open(const char* path);
void web_music_play();
void web_music_stop();
void web_music_close();

// The game has started: the tables the page reads (keys, pad buttons, help), one entry a line.
void web_started(const char* tables);
// Writes the player's files to the browser's storage.
void web_persist();
// A line of what happened, for the page's tests (kept only when they ask for it).
void web_note(const char* line);
}
