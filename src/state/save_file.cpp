#include "state/save_file.h"

#include "state/jobs.h"
#include "state/text_reader.h"

namespace state {
namespace {

// The order of the save file's lines, walked once by the reader and once by the writer, so
// that the two can never disagree. Record is tmy for reading, const tmy for writing.
template <class Visitor, class Record>
void visit_save_lines(Visitor& v, Record& my) {
  v.text(my.name);
  v.number(my.misc_n);
  v.number(my.lv);
  v.number(my.max_hp);
  v.number(my.max_mp);
  v.number(my.hp);
  v.number(my.mp);
  v.number(my.exp);
  v.number(my.gold);
  v.number(my.dist);
  v.number(my.story);
  for (auto& b : my.misc_b) v.byte(b);
  for (auto& kind : my.land) v.number(kind);
  v.number(my.job);
  v.number(my.ten);
  v.number(my.magic);
  v.number(my.extra);
  int count = 0;
  for (auto& level : my.job_lv) {
    if (count++ == job::kSavedLevels) break;
    v.number(level);
  }
  v.number(my.point);
  v.number(my.wins);
}

class LineReader {
 public:
  explicit LineReader(const std::string& bytes) : in_(bytes) {}

  // A name longer than a record holds is left out, and the file does not load whole.
  void text(std::string& field) {
    if (!result_.ok) return;
    std::string line = in_.read_line();
    if (line.size() > kMaxNameBytes) {
      too_long_ = true;
      field.clear();
      return;
    }
    field = std::move(line);
  }
  void number(std::int32_t& field) {
    if (!result_.ok) return;
    if (auto value = in_.read_number()) {
      field = *value;
    } else {
      result_ = base::not_a_number_failure();
    }
  }
  void byte(std::uint8_t& field) {
    std::int32_t value = field;
    number(value);
    if (result_.ok) field = static_cast<std::uint8_t>(value & 0xFF);
  }
  SaveReading result() const {
    SaveReading reading;
    static_cast<base::FileResult&>(reading) = result_;
    reading.whole = result_.ok && !in_.ran_out() && !too_long_;
    return reading;
  }

 private:
  TextReader in_;
  base::FileResult result_;
  bool too_long_ = false;
};

class LineWriter {
 public:
  void text(const std::string& field) { line(field); }
  void number(std::int32_t field) { line(std::to_string(field)); }
  void byte(std::uint8_t field) { line(std::to_string(static_cast<unsigned>(field))); }
  std::string bytes() && { return std::move(out_); }

 private:
  void line(const std::string& s) {
    out_ += s;
    out_ += "\r\n";
  }
  std::string out_;
};

}  // namespace

SaveReading read_save(const std::string& bytes, tmy& my) {
  LineReader reader(bytes);
  visit_save_lines(reader, my);
  return reader.result();
}

std::string write_save(const tmy& my) {
  LineWriter writer;
  visit_save_lines(writer, my);
  return std::move(writer).bytes();
}

}  // namespace state
