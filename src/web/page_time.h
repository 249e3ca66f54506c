#pragma once
// The time of the game's pauses on the page: the browser's monotonic clock, and a sleep that
// suspends the game's code until the moment while the browser runs on (its input waits in the
// page, web/ui.h). Hurried to an eighth while the player holds Shift.

#include "toolkit/clock.h"

namespace web {

toolkit::TimeSource page_time();

}  // namespace web
