#pragma once
// Calendar dates of the daily challenge: 64-bit tick counts (100 ns since 1 January of year 1),
// read as local date-times without a time zone.
#include <chrono>
#include <cstdint>

#include "engine/platform/clock/LocalDateTime.h"

namespace plenora {

using engine::DateTicks;
using engine::DateTime;

// Ticks between 0001-01-01 and 1970-01-01, where the clock's epoch lies.
inline constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999, the answer for "no such day".
inline constexpr std::int64_t kMaxDateTicks = 3'155'378'975'999'999'999;

constexpr DateTime DateTimeFromTicks(std::int64_t ticks) { return DateTime(DateTicks(ticks - kTicksAtUnixEpoch)); }
constexpr std::int64_t TicksOf(DateTime time) { return time.time_since_epoch().count() + kTicksAtUnixEpoch; }
constexpr DateTime MaxDateTime() { return DateTimeFromTicks(kMaxDateTicks); }

}  // namespace plenora
