#pragma once
// The replay script: one command per line.
//   click NAME                       press the button of that name
//   key NAME                         press the key of that name (toolkit/button_keys.h)
//   answer yes|no|escape|close       the answer to the confirmation the click before opens
//   close                            close the main window (it saves)
//   language ja|en                   switch to the language as the language's key does
// Blank lines and lines starting with # are passed over.

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/ui.h"

namespace replay {

struct Command {
  enum class Kind { click, key, answer, close, language };
  Kind kind;
  std::string name;        // click: the button; key: the key; language: ja or en
  toolkit::Answer answer;  // answer: what it answers
  int line;                // line number in the script, from 1
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the whole script; throws ScriptError naming the first line it cannot read.
std::vector<Command> read_script(std::istream& in);

}  // namespace replay
