/*
 * Turns script text into commands, one line at a time, and throws at the first line it cannot
 * read, so a caller gets the whole script or nothing. Names of keys and languages are checked
 * here, while a button's name is taken as it stands.
 */
#include "replay/script.h"

#include <sstream>

#include "base/language_choice.h"
#include "toolkit/button_keys.h"

namespace replay {
namespace {

std::string trimmed(const std::string& s) {
  const char* blanks = " \t\r\n";
  std::size_t start = s.find_first_not_of(blanks);
  if (start == std::string::npos) return "";
  return s.substr(start, s.find_last_not_of(blanks) - start + 1);
}

toolkit::Answer answer_named(const std::string& word, int line) {
  if (word == "yes") return toolkit::Answer::yes;
  // Three words give the same answer; a missing word arrives empty and throws.
  if (word == "no" || word == "escape" || word == "close") return toolkit::Answer::no;
  throw ScriptError("line " + std::to_string(line) + ": answer must be yes, no, escape or close");
}

}  // namespace

std::vector<Command> read_script(std::istream& in) {
  std::vector<Command> commands;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Counted before blank lines and remarks are skipped, so errors name the line as it stands in
    // the script.
    ++line;
    text = trimmed(text);
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    std::string verb, argument, extra;
    // A word the line lacks stays empty: "click" alone ends as an unknown command, while "click a
    // b" fills extra and is refused.
    words >> verb >> argument >> extra;
    if (!extra.empty()) throw ScriptError("line " + std::to_string(line) + ": too many words");
    if (verb == "click" && !argument.empty()) {
      commands.push_back({Command::Kind::click, argument, toolkit::Answer::yes, line});
    } else if (verb == "key" && !toolkit::buttons_of_key(argument).empty()) {
      commands.push_back({Command::Kind::key, argument, toolkit::Answer::yes, line});
    } else if (verb == "answer") {
      commands.push_back({Command::Kind::answer, "", answer_named(argument, line), line});
    } else if (verb == "language" && text::language_named(argument)) {
      commands.push_back({Command::Kind::language, argument, toolkit::Answer::yes, line});
    } else if (verb == "close" && argument.empty()) {
      commands.push_back({Command::Kind::close, "", toolkit::Answer::yes, line});
    } else {
      throw ScriptError("line " + std::to_string(line) + ": unknown command: " + text);
    }
  }
  return commands;
}

}  // namespace replay
