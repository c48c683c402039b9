/*
 * Checks how save dates are written and read as ISO 8601 text. Times are local wall-clock values,
 * so the fixture pins the time zone to make the expected offsets the same on every machine.
 * Formatting adds the offset valid on that date, and parsing turns any offset back into local
 * time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "progress/IsoDateTime.h"

using namespace plenora;

namespace {

// A zone with an offset and daylight saving, written as a POSIX rule so no zone data is needed.
class InCentralEurope : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    // UTC+1, and UTC+2 from the last Sunday in March to the last Sunday in October. The C library
    // picks the change up through tzset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_;
};

// Ten million ticks make a second, so 1234567 is the fraction .1234567.
DateTime Local(int y, unsigned m, unsigned d, int h, int min, int s, std::int64_t ticks = 0) {
  using namespace std::chrono;
  return DateTime(local_days(year(y) / month(m) / day(d)).time_since_epoch()) + hours(h) + minutes(min) + seconds(s) +
         DateTicks(ticks);
}

// A fraction loses its trailing zeros, and a zero one its point as well.
TEST_F(InCentralEurope, WritesLocalTimeWithTheOffsetOfThatDate) {
  EXPECT_EQ(IsoDateTime::FormatLocal(Local(2024, 3, 5, 14, 7, 9, 1234567)), "2024-03-05T14:07:09.1234567+01:00");
  EXPECT_EQ(IsoDateTime::FormatLocal(Local(2024, 7, 1, 9, 0, 0, 5000000)), "2024-07-01T09:00:00.5+02:00");
  EXPECT_EQ(IsoDateTime::FormatLocal(Local(2024, 7, 1, 9, 0, 0)), "2024-07-01T09:00:00+02:00");
}

// 18:37:09+05:30 is 13:07:09 UTC and so 14:07:09 here. Digits past the seventh are cut off, not
// rounded.
TEST_F(InCentralEurope, ReadsAnyOffsetIntoLocalTime) {
  struct Case {
    const char* text;
    std::optional<DateTime> local;
  } cases[] = {
      {"2024-03-05T14:07:09.1234567+01:00", Local(2024, 3, 5, 14, 7, 9, 1234567)},
      {"2024-03-05T13:07:09.1234567Z", Local(2024, 3, 5, 14, 7, 9, 1234567)},
      {"2024-03-05T18:37:09+05:30", Local(2024, 3, 5, 14, 7, 9)},
      {"2024-03-05T08:07:09-0500", Local(2024, 3, 5, 14, 7, 9)},
      {"2024-03-05T14:07:09", Local(2024, 3, 5, 14, 7, 9)},  // no offset: already local
      {"2024-03-05T14:07:09.123456789+01:00", Local(2024, 3, 5, 14, 7, 9, 1234567)},
      {"2024-03-05T14:07", Local(2024, 3, 5, 14, 7, 0)},
      {"0001-01-01T00:00:00+05:00", Local(1, 1, 1, 0, 0, 0)},  // kept within the years a save can hold
      {"9999-12-31T23:00:00-05:00", MaxDateTime()},
      {"2024-02-30T10:00:00Z", std::nullopt},
      {"2024-03-05", std::nullopt},
      {"2024-03-05T14:07:09+1", std::nullopt},
      {"2024-03-05T14:07:09.+01:00", std::nullopt},
      {"2024-03-05T14:07:09+01:00 trailing", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(IsoDateTime::Parse(c.text), c.local) << c.text;
}

TEST_F(InCentralEurope, WrittenTextReadsBackToTheSameTime) {
  const DateTime now = IsoDateTime::LocalNow();
  EXPECT_EQ(IsoDateTime::Parse(IsoDateTime::FormatLocal(now)), now);
}

}  // namespace
