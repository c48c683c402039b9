#pragma once
// The calendar's rules, from a month of daily pictures and the clock alone: which months and
// days are listed, which days are still to come, old (and so paid), the tutorial day, the timer
// to the next day and the cups. A challenge day starts at the hour of the month's begin date,
// so every rule reads "today" as T = now minus that hour. Months are compared by year and month,
// so a December stays in the past once January comes.
#include <optional>
#include <string>
#include <vector>

#include "meta/challenge/UIChallengeCellState.h"
#include "puzzle/content/DailyChallenge.h"

namespace plenora {

class Inventory;

struct YearMonth {
  int year = 1;
  unsigned month = 1;
  auto operator<=>(const YearMonth&) const = default;
};

YearMonth YearMonthOf(DateTime time);

// What the save file says about one day's level.
struct ChallengeDayFacts {
  bool completed = false;
  bool inProgress = false;
  bool paidFor = false;  // in unlockedChallengeLevels
};

// Payment rules of the remote configuration.
struct ChallengePayment {
  int paidAfterDays = 0;  // "days_count_to_make_challenge_level_paid"
  bool allFree = false;   // "all_daily_levels_free"
  int price = 0;          // "unlock_challenge_level_price"
};

class ChallengeCalendar {
 public:
  ChallengeCalendar(const DailyChallenge& challenge, DateTime now);

  const DailyChallenge& Challenge() const { return challenge_; }
  // T: now less the begin hour.
  DateTime DayStartClock() const { return today_; }
  int BeginHour() const { return beginHour_; }
  // T's day of month and the number of days of T's month.
  int Today() const { return day_; }
  int DaysInMonth() const { return daysInMonth_; }

  bool IsAvailable() const { return current_ >= begin_; }
  bool IsCurrentMonth() const { return current_ == begin_; }
  bool IsPastMonth() const { return current_ > begin_; }

  // 0-based level indices to list, newest first.
  std::vector<int> ListedDays() const;
  // The indices to add when the timer of 1-based day `day` ran out, oldest first.
  std::vector<int> DaysToListAfterTimer(int day) const;

  // `day` is 1-based.
  bool IsOld(int day, int paidAfterDays) const;
  bool IsLockedByCurrency(int day, const ChallengeDayFacts& facts, const ChallengePayment& payment) const;
  UIChallengeCellState CellState(int day, const ChallengeDayFacts& facts, bool lockedByCurrency) const;
  // The cell of this day plays the daily tutorial level (the first day the calendar was shown).
  bool IsTutorialDay(int day, const std::optional<DateTime>& firstOpen) const;

  // Stars of the month for its cup bar: days with a star of any kind, and one more for the
  // finished tutorial level in the month the calendar was first shown.
  int StarsCount(const Inventory& inventory, const std::string& tutorialLevelId) const;

 private:
  const DailyChallenge& challenge_;
  DateTime today_;
  YearMonth begin_, current_;
  int beginHour_ = 0;
  int day_ = 1;
  int daysInMonth_ = 30;
  bool isLastDay_ = false;  // T's date is the end date's
};

// Months to list: those of `all` (in settings order) that have begun by T.
std::vector<const DailyChallenge*> AvailableChallenges(const std::vector<DailyChallenge>& all, DateTime now);

// The next moment at hour:00:00 after now (today's if still ahead, otherwise tomorrow's).
DateTime NextDayStart(DateTime now, int hour);
// `format` with hours, minutes and seconds of `seconds` rounded (halves to even), two digits
// at least.
std::string FormatTimer(const std::string& format, double seconds);

// The level today's cell plays and its month, when the calendar has a day for today.
struct TodaysPicture {
  const DailyChallenge* challenge = nullptr;
  int day = 0;  // 1-based
  std::string levelId;
};
std::optional<TodaysPicture> FindTodaysPicture(const std::vector<DailyChallenge>& all, DateTime now,
                                               const std::optional<DateTime>& firstOpen,
                                               const std::string& tutorialLevelId);

}  // namespace plenora
