/*
 * Converts local date-times to ISO 8601 text and back. Writing splits a time into date, clock time
 * and fraction, then appends the offset the C library reports for that moment. Parsing moves one
 * cursor over the text, mostly through two small helpers that advance it only on success, so
 * optional parts can simply be tried; leftover text makes the whole parse fail. A text with an
 * offset is moved through UTC to this machine's zone, so the offset it was written with is not
 * kept.
 */
#include "progress/IsoDateTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/platform/Platform.h"
#include "engine/platform/clock/SystemClock.h"

namespace plenora {
namespace {

using std::chrono::duration_cast;
using std::chrono::floor;

// Needs exactly count digits and leaves at where it was on failure, though value may already be
// overwritten.
bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  return true;
}

bool Accept(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

DateTime ToLocal(std::chrono::sys_time<DateTicks> instant) { return engine::SystemClock::ToLocal(instant); }

// The offset from UTC that this machine's zone has at a local wall time.
long OffsetSecondsAt(DateTime local) {
  // floor, not truncation, keeps times before 1970 on their own day: 23:00 on 31 December 1969 is
  // one hour before the epoch and must give day -1, not day 0.
  const auto days = floor<std::chrono::days>(local);
  const std::chrono::year_month_day date{std::chrono::local_days(days)};
  const std::chrono::hh_mm_ss time{floor<std::chrono::seconds>(local - days)};
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so March 2024 is 124 and 2.
  tm.tm_year = static_cast<int>(date.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  tm.tm_hour = static_cast<int>(time.hours().count());
  tm.tm_min = static_cast<int>(time.minutes().count());
  tm.tm_sec = static_cast<int>(time.seconds().count());
  // Lets mktime work out itself whether summer time holds; it then fills in tm_gmtoff.
  tm.tm_isdst = -1;
  std::mktime(&tm);
  return tm.tm_gmtoff;
}

}  // namespace

DateTime IsoDateTime::LocalNow() { return engine::Platform::Clock().LocalNow(); }

std::string IsoDateTime::FormatLocal(DateTime local) {
  const auto days = floor<std::chrono::days>(local);
  const std::chrono::year_month_day date{std::chrono::local_days(days)};
  const auto sinceMidnight = local - days;
  const std::chrono::hh_mm_ss time{floor<std::chrono::seconds>(sinceMidnight)};
  const auto ticks = (sinceMidnight - floor<std::chrono::seconds>(sinceMidnight)).count();

  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  std::string text = buffer;
  if (ticks > 0) {
    // Seven digits with leading zeros, then trailing zeros dropped: 1200 ticks give ".0001200" and
    // then ".00012". The loop stops at a digit because ticks is above zero.
    std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(ticks));
    std::string fraction = buffer;
    while (fraction.back() == '0') fraction.pop_back();
    text += fraction;
  }
  // The sign is split off so that hours and minutes are both printed without one: -12600 seconds
  // are -210 minutes, written as "-03:30".
  const long offsetMinutes = OffsetSecondsAt(local) / 60;
  const long absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  std::snprintf(buffer, sizeof buffer, "%c%02ld:%02ld", offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
  return text + buffer;
}

std::optional<DateTime> IsoDateTime::Parse(std::string_view text) {
  std::size_t at = 0;
  int year, month, day, hour, minute, second = 0;
  if (!ReadDigits(text, at, 4, year) || !Accept(text, at, '-') || !ReadDigits(text, at, 2, month) ||
      !Accept(text, at, '-') || !ReadDigits(text, at, 2, day))
    return std::nullopt;
  if (!Accept(text, at, 'T') && !Accept(text, at, ' ')) return std::nullopt;
  if (!ReadDigits(text, at, 2, hour) || !Accept(text, at, ':') || !ReadDigits(text, at, 2, minute))
    return std::nullopt;
  if (Accept(text, at, ':') && !ReadDigits(text, at, 2, second)) return std::nullopt;

  DateTicks fraction{0};
  if (Accept(text, at, '.')) {
    std::size_t digits = 0;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      // Digits past the seventh are passed over without rounding. Fewer are padded below, so ".5"
      // becomes 5000000 ticks.
      if (digits < 7) value = value * 10 + (text[at] - '0'), ++digits;
    }
    if (digits == 0) return std::nullopt;
    for (std::size_t i = digits; i < 7; ++i) value *= 10;
    fraction = DateTicks(value);
  }

  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  // Stays empty when the text has no offset. That differs from an offset of zero, which means UTC
  // and still has to be converted.
  std::optional<long> offsetSeconds;
  if (Accept(text, at, 'Z') || Accept(text, at, 'z')) {
    offsetSeconds = 0;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const long sign = text[at++] == '-' ? -1 : 1;
    int offsetHours, offsetMinutes;
    if (!ReadDigits(text, at, 2, offsetHours)) return std::nullopt;
    // The colon may be missing, so "+01:30" and "+0130" both give 5400 seconds.
    Accept(text, at, ':');
    if (!ReadDigits(text, at, 2, offsetMinutes) || offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
    offsetSeconds = sign * (offsetHours * 3600L + offsetMinutes * 60L);
  }
  if (at != text.size()) return std::nullopt;

  const DateTime wall = DateTime(std::chrono::local_days(date).time_since_epoch()) + std::chrono::hours(hour) +
                        std::chrono::minutes(minute) + std::chrono::seconds(second) + fraction;
  if (!offsetSeconds) return wall;
  // Subtracting the offset gives UTC: 14:07 at +01:00 is 13:07 UTC, which is then shifted to local
  // time.
  const DateTime local =
      ToLocal(std::chrono::sys_time<DateTicks>(wall.time_since_epoch() - std::chrono::seconds(*offsetSeconds)));
  // Near year 1 or 9999 the shift to local time can leave the years that can be written back.
  return std::clamp(local, DateTimeFromTicks(0), MaxDateTime());
}

}  // namespace plenora
