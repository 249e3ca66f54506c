/*
 * Supplies the toolkit's time from the browser's clock, its sleep and the page's current speed.
 */
#include "web/page_time.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>

#include "web/page_calls.h"

namespace web {
namespace {

using TimePoint = toolkit::TimeSource::TimePoint;

TimePoint now() {
  const double ms = emscripten_get_now();
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(
      std::chrono::duration<double, std::milli>(ms)));
}

void sleep_until(TimePoint moment) {
  const double ms = std::chrono::duration<double, std::milli>(moment - now()).count();
  // Rounded up, so that 0.3 ms left sleeps 1 ms and not 0; a moment already past returns at once.
  if (ms > 0) emscripten_sleep(static_cast<unsigned>(std::ceil(ms)));
}

}  // namespace

toolkit::TimeSource page_time() {
  return toolkit::TimeSource{now, sleep_until, [] { return web_speed(); }};
}

}  // namespace web
