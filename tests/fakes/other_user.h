#pragma once
// Checks run as a user who owns none of a test's files, so that file modes apply even when the
// tests run as root.

#include <functional>

namespace fakes {

// The user the checks run as: nobody.
constexpr unsigned kOtherUser = 65534;

// Runs the check in a child process as kOtherUser when this process is root, else right here;
// true when the check held.
bool as_other_user(const std::function<bool()>& check);

}  // namespace fakes
