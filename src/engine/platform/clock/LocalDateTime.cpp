/*
 * Converts between a local time in ticks, its calendar parts and the fixed 19-character text.
 * Parsing checks the shape first, then the ranges, and only then calls FromCivil, which checks
 * nothing itself. Formatting goes through ToCivil, so fractions of a second are dropped.
 */
#include "engine/platform/clock/LocalDateTime.h"

#include <cstdio>

namespace plenora::engine {

using namespace std::chrono;

CivilTime ToCivil(DateTime time) {
  // floor rounds towards the past, so the time of day is never negative: one second before 1970
  // gives 1969-12-31 23:59:59.
  const auto day = floor<days>(time);
  const year_month_day date{local_days(day)};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
          static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

DateTime FromCivil(const CivilTime& c) {
  const year_month_day date{year(c.year), month(c.month), day(c.day)};
  return DateTime(local_days(date).time_since_epoch()) + hours(c.hour) + minutes(c.minute) + seconds(c.second);
}

std::optional<DateTime> ParseLocalDateTime(std::string_view text) {
  // Positions of the digits in "YYYY-MM-DDTHH:MM:SS"; everything else is a fixed separator.
  static constexpr std::string_view kShape = "0000-00-00T00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  CivilTime c{number(0, 4), static_cast<unsigned>(number(5, 2)), static_cast<unsigned>(number(8, 2)),
              number(11, 2), number(14, 2), number(17, 2)};
  // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. Year 0 is
  // valid to the calendar type, so it is refused separately.
  if (c.year < 1 || !year_month_day{year(c.year), month(c.month), day(c.day)}.ok()) return std::nullopt;
  if (c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
  return FromCivil(c);
}

std::string FormatLocalDateTime(DateTime time) {
  const CivilTime c = ToCivil(time);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return text;
}

}  // namespace plenora::engine
