#pragma once
// The benchmark starts itself again to measure a program from its very start, or two programs
// side by side. A started copy reports on its standard output, one line per figure.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

class ChildProcess {
 public:
  // Starts this executable again with the arguments.
  explicit ChildProcess(const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line the copy writes, without its line end; throws when it ends first.
  std::string read_line();
  std::chrono::steady_clock::time_point started() const { return started_; }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace bench
