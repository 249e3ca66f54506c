#pragma once
// The keys that press the game's buttons, in one table that the window toolkit binds and the
// replay tool reads. A key is named as Qt's portable key names write it ("Right", "Return", "Z",
// "1"). Pressed in a window, a key presses the first of its buttons in that window that a click
// could reach, exactly as that click; when none could be clicked the key does nothing. Buttons
// that share a key are never clickable at the same time (the title's and the story window's
// Return).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

struct ButtonKey {
  std::string_view key;     // the key's name
  std::string_view button;  // the name of the button it presses
  std::string_view action;  // what it does, for the help (UTF-8); "%1" stands for the caption
  // The button's caption as the window's design writes it (UTF-8 Japanese, a text of the
  // catalogue, given in the game's language where the help shows it); empty for none. Always a
  // string literal.
  std::string_view caption = {};
};

inline constexpr ButtonKey kButtonKeys[] = {
    {"Right", "go_b", "walk forward (\"%1\")", "すすむ"},
    {"Left", "back_b", "walk back (\"%1\")", "もどる"},
    {"Z", "ken_b", "the sword (\"%1\")", "剣"},
    {"X", "magic_b", "magic (\"%1\")", "魔法(MP-2)"},
    {"C", "hatena_b", "the Extra (\"%1\")", "エクストラ(MP-5)"},
    {"V", "tochi_b", "buy the land, or take the inn or the temple (\"%1\")", "この土地を買う"},
    {"Return", "BitBtn2", "on the title: continue the saved game (\"%1\")", "COUTINUE"},
    {"Enter", "BitBtn2", "on the title: continue the saved game (\"%1\")", "COUTINUE"},
    {"N", "BitBtn3", "on the title: a new game, after its question (\"NEW GAME\")"},
    {"1", "Button2", "reincarnation: %1", "ナイト"},
    {"2", "bb", "reincarnation: %1", "シスター"},
    {"3", "Button4", "reincarnation: %1", "盗賊"},
    {"4", "Button6", "reincarnation: %1", "拳法家"},
    {"5", "Button7", "reincarnation: %1", "ウィザードリィ"},
    {"6", "Button8", "reincarnation: %1", "野生児"},
    {"7", "job_ex_b", "reincarnation: %1", "ｻﾞﾝﾄﾞﾘｱ"},
    {"Q", "Button13", "reincarnation, upper job 1: %1", "アーサー"},
    {"W", "Button10", "reincarnation, upper job 2: %1", "エンジェル"},
    {"E", "Button11", "reincarnation, upper job 3: %1", "影"},
    {"R", "Button5", "reincarnation, upper job 4: %1", "拳を極めし者"},
    {"T", "Button9", "reincarnation, upper job 5: %1", "ネクロマンサー"},
    {"Y", "Button12", "reincarnation, upper job 6: %1", "ＴＯＲＡ"},
    {"Esc", "Button14", "reincarnation: back without a new job (\"%1\")", "戻る"},
    {"Return", "ok_b", "in the story window: \"OK\""},
    {"Enter", "ok_b", "in the story window: \"OK\""},
};

// The table in use: kButtonKeys unless rebind_button changed it. The lookups below read it.
std::span<const ButtonKey> button_keys();

// Makes `keys` the keys of the button in the table in use, in the place of its first entry and
// with that entry's action; a button of no entry is left alone. For the player's own keys, once,
// before any window binds them.
void rebind_button(std::string_view button, const std::vector<std::string>& keys);

// The names of the keys that press the button, in the table's order.
std::vector<std::string_view> keys_of_button(std::string_view button);

// The names of the buttons the key presses, in the table's order; none for a key of no button.
std::vector<std::string_view> buttons_of_key(std::string_view key);

}  // namespace toolkit
