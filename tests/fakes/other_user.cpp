/*
 * Answers through the child's exit status, because a process that has given up root cannot take it
 * back for the tests that follow.
 */
#include "fakes/other_user.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fakes {

bool as_other_user(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: after setuid the process would no longer have the right to change it.
    bool held = ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0 && check();
    ::_exit(held ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal counts as a check that did not hold.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace fakes
