#pragma once
// The player's own keys and pad buttons, from the settings file (qt/user_settings.h). In the
// section [keys], one entry per button of the game, named for what it does (kKeySettings), whose
// value is its keys separated by spaces, named as Qt's portable key names write them
// (walk_forward=Right, ok=Return Enter). In the section [pad], one entry per pad button by the
// name of toolkit/pad_buttons.h (a=Z Return), whose value is the keys it stands for. An entry
// whose value names something that is no key, or no key at all, is said on the warnings stream,
// and the button keeps its default; so is an entry of [keys] that takes a key the windows keep
// for themselves (qt::own_keys: the zoom keys, F1, Ctrl+L). A pad's button may stand for those.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qt {

struct KeySetting {
  std::string_view name;    // the entry's name in [keys]
  std::string_view button;  // the button of toolkit/button_keys.h whose keys it sets
};

inline constexpr KeySetting kKeySettings[] = {
    {"walk_forward", "go_b"},
    {"walk_back", "back_b"},
    {"sword", "ken_b"},
    {"magic", "magic_b"},
    {"extra", "hatena_b"},
    {"land", "tochi_b"},
    {"continue", "BitBtn2"},
    {"new_game", "BitBtn3"},
    {"job_1", "Button2"},
    {"job_2", "bb"},
    {"job_3", "Button4"},
    {"job_4", "Button6"},
    {"job_5", "Button7"},
    {"job_6", "Button8"},
    {"job_7", "job_ex_b"},
    {"upper_job_1", "Button13"},
    {"upper_job_2", "Button10"},
    {"upper_job_3", "Button11"},
    {"upper_job_4", "Button5"},
    {"upper_job_5", "Button9"},
    {"upper_job_6", "Button12"},
    {"leave_temple", "Button14"},
    {"ok", "ok_b"},
};

// The value of section/key in the settings, nothing when none is kept.
using SettingValue =
    std::function<std::optional<std::string>(std::string_view section, std::string_view key)>;

// Puts the keys of [keys] and [pad] in the tables in use (toolkit::rebind_button,
// toolkit::rebind_pad_button), before any window is made.
void use_key_settings(const SettingValue& value, std::ostream& warnings);

}  // namespace qt
