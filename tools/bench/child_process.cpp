/*
 * Runs this executable again with its standard output on a pipe, which read_line reads in the
 * parent. The start time is taken just before the spawn, so it covers the creation of the process.
 * The destructor waits for the copy to end.
 */
#include "bench/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace bench {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<std::string> words = arguments;
  words.insert(words.begin(), "zandoria_bench");
  std::vector<char*> argv;
  // argv points into words, which must not change or go away before the spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  started_ = std::chrono::steady_clock::now();
  int spawned = posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, read_line would never see the end of the output.
  close(pipe_ends[1]);
  output_ = pipe_ends[0];
  if (spawned != 0) throw std::runtime_error("could not start the benchmark again");
}

ChildProcess::~ChildProcess() {
  close(output_);
  int status = 0;
  waitpid(pid_, &status, 0);
}

std::string ChildProcess::read_line() {
  std::string line;
  char c = 0;
  while (read(output_, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  throw std::runtime_error("the started copy of the benchmark ended without its figure");
}

}  // namespace bench
