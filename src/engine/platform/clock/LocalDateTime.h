#pragma once
// Local wall time, as the player's calendar shows it: no time zone, in 100-nanosecond ticks
// (the unit the daily months' dates are stored in).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plenora::engine {

using DateTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<DateTicks>;

// The calendar parts of a local time.
struct CivilTime {
  int year = 1;
  unsigned month = 1;  // 1..12
  unsigned day = 1;    // 1..31
  int hour = 0, minute = 0, second = 0;
};

CivilTime ToCivil(DateTime time);
DateTime FromCivil(const CivilTime& civil);
// "YYYY-MM-DDTHH:MM:SS" exactly, a real date and time of day; nothing otherwise.
std::optional<DateTime> ParseLocalDateTime(std::string_view text);
std::string FormatLocalDateTime(DateTime time);  // "YYYY-MM-DDTHH:MM:SS"

}  // namespace plenora::engine
