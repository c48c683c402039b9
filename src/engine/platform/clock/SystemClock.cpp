/*
 * Shifts the system clock's instant by the offset localtime_r gives for that same instant, so
 * daylight saving is followed. Only the offset lookup uses whole seconds; the finer ticks stay in
 * the result.
 */
#include "engine/platform/clock/SystemClock.h"

#include <ctime>

namespace plenora::engine {

DateTime SystemClock::ToLocal(std::chrono::sys_time<DateTicks> instant) {
  const std::time_t t = std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime(instant.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

DateTime SystemClock::LocalNow() const {
  return ToLocal(std::chrono::time_point_cast<DateTicks>(std::chrono::system_clock::now()));
}

}  // namespace plenora::engine
