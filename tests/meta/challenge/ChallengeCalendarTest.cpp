/*
 * Checks, with fixed dates instead of a real clock, how a month of daily levels looks at a given
 * moment. A calendar is made from one month and one local time; it tells which days are listed,
 * the state of a day's cell and whether an old day must be paid for. Day numbers passed in count
 * from 1, while lists of days come back as indices from 0. CellState does not work out the payment
 * but takes it as its last argument. Free functions pick the available months, find today's level
 * and format the timer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/challenge/ChallengeCalendar.h"
#include "progress/Inventory.h"

using namespace plenora;
using State = UIChallengeCellState;

namespace {

// The parse result is used without a check, so the text must be a valid date and time.
DateTime At(const char* text) { return *engine::ParseLocalDateTime(text); }

// A month of `days` levels "<prefix>1".."<prefix>N" beginning at `begin` and ending on `end`.
DailyChallenge Month(const char* begin, const char* end, int days, const std::string& prefix = "d") {
  // The number of levels is independent of the two dates, which lets a test build a month with
  // more levels than days.
  DailyChallenge month;
  month.beginDate = TicksOf(At(begin));
  month.endDate = TicksOf(At(end));
  for (int i = 1; i <= days; ++i) month.levelIds.push_back(prefix + std::to_string(i));
  return month;
}

// 1-based days listed, newest first.
std::vector<int> Listed(const ChallengeCalendar& calendar) {
  // Index 0 is day 1, and the order of ListedDays is kept, so the comparisons with Range also
  // check that the newest day comes first.
  std::vector<int> days;
  for (int index : calendar.ListedDays()) days.push_back(index + 1);
  return days;
}

std::vector<int> Range(int from, int to) {  // from down to `to`
  std::vector<int> days;
  for (int d = from; d >= to; --d) days.push_back(d);
  return days;
}

const DailyChallenge kDecember = Month("2026-12-01T00:00:00", "2026-12-31T00:00:00", 31);

}  // namespace

TEST(ChallengeCalendar, CellStatesOnThe14thOfAMonthBeginningAtMidnight) {
  const ChallengeCalendar calendar(kDecember, At("2026-12-14T12:00:00"));
  EXPECT_EQ(Listed(calendar), Range(15, 1));
  struct Case {
    int day;
    ChallengeDayFacts facts;
    State state;
  };
  // Today is the 14th: the 15th waits for tomorrow and later days are plainly locked. The first
  // fact means finished and the second started. The last row shows that a finished fact does not
  // open a day that has not begun.
  const Case cases[] = {
      {15, {}, State::LockedTillTommorow}, {16, {}, State::Locked},     {31, {}, State::Locked},
      {14, {}, State::Default},            {1, {}, State::Default},     {13, {true, false}, State::Finished},
      {12, {false, true}, State::Started}, {15, {true}, State::LockedTillTommorow},
  };
  for (const Case& c : cases) EXPECT_EQ(calendar.CellState(c.day, c.facts, false), c.state) << "day " << c.day;
  EXPECT_EQ(calendar.CellState(3, {}, true), State::LockedByCurrency);

  // At midnight the 15th opens and the 16th is listed, locked till tomorrow.
  const ChallengeCalendar midnight(kDecember, At("2026-12-15T00:00:00"));
  EXPECT_EQ(Listed(midnight), Range(16, 1));
  EXPECT_EQ(midnight.CellState(15, {}, false), State::Default);
  EXPECT_EQ(midnight.CellState(16, {}, false), State::LockedTillTommorow);
  // The timer of day 15 adds index 15, which is the 16th.
  EXPECT_EQ(midnight.DaysToListAfterTimer(15), std::vector<int>{15});
}

TEST(ChallengeCalendar, OldUntouchedDaysArePaidUnlessFree) {
  const ChallengeCalendar calendar(kDecember, At("2026-12-14T12:00:00"));
  // The 3 is the number of free days, today included: on the 14th these are the 14th, 13th and
  // 12th, so the 11th is the first to be paid. The second field set to true lifts the payment, as
  // the last check of this test shows.
  const ChallengePayment payment{3, false, 30};
  struct Case {
    int day;
    ChallengeDayFacts facts;
    bool paid;
  };
  // The last three rows take the 11th, which would be paid, and set one fact at a time: any one of
  // the three is enough to free it.
  const Case cases[] = {{11, {}, true},          {1, {}, true},          {12, {}, false},
                        {13, {}, false},         {14, {}, false},        {11, {true, false, false}, false},
                        {11, {false, true, false}, false}, {11, {false, false, true}, false}};
  for (const Case& c : cases) EXPECT_EQ(calendar.IsLockedByCurrency(c.day, c.facts, payment), c.paid) << "day " << c.day;
  EXPECT_FALSE(calendar.IsLockedByCurrency(1, {}, {3, true, 30}));
}

TEST(ChallengeCalendar, AListLongerThanItsMonthShowsItsLastDayOnTheMonthsLastDay) {
  // November has 30 days; its month ends on the 30th but lists 31 pictures.
  const DailyChallenge november = Month("2026-11-01T00:00:00", "2026-11-30T00:00:00", 31, "n");
  const ChallengeCalendar before(november, At("2026-11-29T08:00:00"));
  // On the 29th the list ends with tomorrow, the 30th; picture 31 is not shown yet.
  EXPECT_EQ(Listed(before), Range(30, 1));
  EXPECT_EQ(before.CellState(30, {}, false), State::LockedTillTommorow);
  EXPECT_EQ(before.DaysToListAfterTimer(29), std::vector<int>{29});

  const ChallengeCalendar last(november, At("2026-11-30T08:00:00"));
  // There is no 31st of November to wait for, so the extra picture opens together with the 30th
  // instead of staying locked till tomorrow.
  EXPECT_EQ(Listed(last), Range(31, 1));
  EXPECT_EQ(last.CellState(30, {}, false), State::Default);
  EXPECT_EQ(last.CellState(31, {}, false), State::Default);
  EXPECT_EQ(last.CellState(31, {true}, false), State::Finished);
  // The timer of the 30th (the end day) lists everything after it.
  EXPECT_EQ(last.DaysToListAfterTimer(30), std::vector<int>{30});
  // A month's last day is listed when the timer before it runs out.
  EXPECT_EQ(ChallengeCalendar(kDecember, At("2026-12-31T00:00:01")).DaysToListAfterTimer(30), std::vector<int>{30});
}

TEST(ChallengeCalendar, ADayThatBeginsAt10StartsThereNotTenDaysAhead) {
  const DailyChallenge month = Month("2026-12-01T10:00:00", "2026-12-31T10:00:00", 31);
  const ChallengeCalendar early(month, At("2026-12-14T09:00:00"));  // still the 13th's day
  // From the 1st at 10:00 to the 14th at 09:00 is 12 days and 23 hours. Twelve whole days have
  // passed, so it is still day 13.
  EXPECT_EQ(early.Today(), 13);
  EXPECT_EQ(Listed(early), Range(14, 1));
  EXPECT_EQ(early.CellState(14, {}, false), State::LockedTillTommorow);
  EXPECT_EQ(NextDayStart(At("2026-12-14T09:00:00"), early.BeginHour()), At("2026-12-14T10:00:00"));
  // The next start is strictly later than the given time: at exactly 10:00 the answer is tomorrow,
  // while at 09:00 it is an hour away on the same date.
  EXPECT_EQ(NextDayStart(At("2026-12-14T10:00:00"), 10), At("2026-12-15T10:00:00"));
  EXPECT_EQ(NextDayStart(At("2026-12-31T23:00:00"), 0), At("2027-01-01T00:00:00"));
  // Before its first day has begun the month is not listed.
  EXPECT_FALSE(ChallengeCalendar(month, At("2026-12-01T09:59:59")).IsAvailable());
  // The first second of the first day already counts as available.
  EXPECT_TRUE(ChallengeCalendar(month, At("2026-12-01T10:00:00")).IsAvailable());
}

TEST(ChallengeCalendar, AcrossTheYearMonthsAreComparedWithTheirYear) {
  const DailyChallenge january = Month("2027-01-01T00:00:00", "2027-01-31T00:00:00", 31, "j");
  const std::vector<DailyChallenge> all = {kDecember, january};
  const ChallengePayment payment{3, false, 30};
  struct Case {
    const char* now;
    std::size_t months;
    bool decemberPaid;
  };
  // The last hour of December, the first moment of January and a moment after January's end. The
  // second month appears exactly when the year changes.
  for (const Case c : {Case{"2026-12-31T23:00:00", 1, false}, Case{"2027-01-01T00:00:00", 2, true},
                       Case{"2027-02-01T00:00:00", 2, true}}) {
    SCOPED_TRACE(c.now);
    const auto available = AvailableChallenges(all, At(c.now));
    ASSERT_EQ(available.size(), c.months);
    // The result points into the list that was passed in, so that list must outlive it.
    EXPECT_EQ(available.front(), &all[0]);
    const ChallengeCalendar december(kDecember, At(c.now));
    EXPECT_EQ(december.IsPastMonth(), c.months == 2);
    if (december.IsPastMonth()) EXPECT_EQ(Listed(december), Range(31, 1));
    // On 31 December the 31st is today and free. One second into the new year would already be too
    // late: a past month's untouched days are paid at once, without the three free days.
    EXPECT_EQ(december.IsLockedByCurrency(31, {}, payment), c.decemberPaid);
    EXPECT_FALSE(december.IsLockedByCurrency(31, {}, {3, true, 30}));
    EXPECT_EQ(december.CellState(31, {}, false), State::Default);  // its own day, then an old one
  }
  // A January is no past month in the December before it.
  const ChallengeCalendar early(january, At("2026-12-20T12:00:00"));
  // By month number alone 1 comes before 12, and January 2027 would look past in December 2026.
  // The year has to be compared first.
  EXPECT_FALSE(early.IsAvailable());
  EXPECT_FALSE(early.IsPastMonth());
  EXPECT_FALSE(early.IsLockedByCurrency(1, {}, payment));
  EXPECT_EQ(early.CellState(1, {}, false), State::Locked);
  // In February January's old days are paid, and nothing of December comes back.
  EXPECT_TRUE(ChallengeCalendar(january, At("2027-02-01T00:00:00")).IsLockedByCurrency(31, {}, payment));
}

TEST(ChallengeCalendar, TheFirstOpenDayIsTheTutorialDayAndItsLevelCountsInTheCups) {
  const DailyChallenge january = Month("2027-01-01T00:00:00", "2027-01-31T00:00:00", 31, "j");
  // The two raw strings are joined by the language into one JSON text. Two December levels and one
  // January level have stars, and the tutorial level is completed.
  auto inventory = Inventory::DeserializeWithData(
      R"({"completedLevels":["tutorial"],"dailyStars":{"d1":2,"d2":1,"j1":2},)"
      R"("firstTimeOpenChallengeDate":"2026-12-14T18:30:00"})");
  const ChallengeCalendar december(kDecember, At("2026-12-20T12:00:00"));
  const auto& first = inventory->FirstTimeOpenChallengeDate();
  EXPECT_TRUE(december.IsTutorialDay(14, first));
  EXPECT_FALSE(december.IsTutorialDay(13, first));
  // Without a recorded first opening no day is the tutorial day.
  EXPECT_FALSE(december.IsTutorialDay(14, std::nullopt));
  const ChallengeCalendar jan(january, At("2027-01-20T12:00:00"));
  EXPECT_FALSE(jan.IsTutorialDay(14, first)) << "the 14th of another month";
  // Levels with stars are counted, not the stars: d1 and d2 give 2, although they hold 3 stars
  // together. The completed tutorial level adds 1 because the first opening falls in December.
  // "other" was not completed and adds nothing, and January counts only j1.
  EXPECT_EQ(december.StarsCount(*inventory, "tutorial"), 3);
  EXPECT_EQ(december.StarsCount(*inventory, "other"), 2);
  EXPECT_EQ(jan.StarsCount(*inventory, "tutorial"), 1);

  // The pilot's view of today: the tutorial level on the first-open day, the day's own otherwise.
  const std::vector<DailyChallenge> all = {kDecember, january};
  auto today = FindTodaysPicture(all, At("2026-12-14T20:00:00"), first, "tutorial");
  ASSERT_TRUE(today);
  EXPECT_EQ(today->levelId, "tutorial");
  // The fifth day of January gives the fifth level of that month's list, since the tutorial level
  // replaces a picture only on the first-open date.
  today = FindTodaysPicture(all, At("2027-01-05T12:00:00"), first, "tutorial");
  ASSERT_TRUE(today);
  EXPECT_EQ(today->challenge, &all[1]);
  EXPECT_EQ(today->levelId, "j5");
  // March lies after both months, so there is no picture for today and the result is empty.
  EXPECT_FALSE(FindTodaysPicture(all, At("2027-03-01T12:00:00"), first, "tutorial"));
}

TEST(ChallengeCalendar, TheTimerShowsRoundedHoursMinutesAndSeconds) {
  // Seconds are rounded before they are split, so 3599.5 becomes 3600 and carries into a full
  // hour. A half goes to the even neighbour: 0.5 gives 0 and 1.5 gives 2. Negative time shows as
  // zero, and hours run past 24 without turning into days.
  const std::pair<double, const char*> cases[] = {
      {0, "00:00:00"}, {0.5, "00:00:00"}, {1.5, "00:00:02"}, {59.4, "00:00:59"}, {3599.5, "01:00:00"},
      {43197.2, "11:59:57"}, {-3, "00:00:00"}, {100 * 3600.0, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTimer("{0}:{1}:{2}", seconds), text) << seconds;
  // 3725 s is 1 h 2 min 5 s. A format without {2} simply leaves the seconds out; the minutes are
  // not rounded up.
  EXPECT_EQ(FormatTimer("{0}:{1}", 3725), "01:02");
}
