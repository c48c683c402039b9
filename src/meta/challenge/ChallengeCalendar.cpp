/*
 * Works out which days of a monthly challenge are listed, locked, paid or finished. The
 * constructor shifts the clock back by the begin hour and stores the resulting date, and the other
 * methods compare against that snapshot, so a calendar has to be built anew when time moves on.
 * Days are 1-based while list entries are 0-based, so a day's number is also the index of the day
 * after it. The free functions build short-lived calendars to search all months.
 */
#include "meta/challenge/ChallengeCalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "progress/Inventory.h"

namespace plenora {

using namespace std::chrono;

YearMonth YearMonthOf(DateTime time) {
  const engine::CivilTime c = engine::ToCivil(time);
  return {c.year, c.month};
}

// Only a reference to the challenge is kept, so it must outlive the calendar.
ChallengeCalendar::ChallengeCalendar(const DailyChallenge& challenge, DateTime now) : challenge_(challenge) {
  const engine::CivilTime begin = engine::ToCivil(challenge.BeginDate());
  beginHour_ = begin.hour;
  begin_ = {begin.year, begin.month};
  // With a begin hour of 6, 05:00 on 10 March becomes 23:00 on the 9th, so the 9th is still today.
  today_ = now - hours(beginHour_);
  const engine::CivilTime t = engine::ToCivil(today_);
  current_ = {t.year, t.month};
  day_ = static_cast<int>(t.day);
  const year_month_day_last last{year(t.year) / month(t.month) / std::chrono::last};
  daysInMonth_ = static_cast<int>(static_cast<unsigned>(last.day()));
  const engine::CivilTime end = engine::ToCivil(challenge.EndDate());
  isLastDay_ = t.year == end.year && t.month == end.month && t.day == end.day;
}

std::vector<int> ChallengeCalendar::ListedDays() const {
  std::vector<int> days;
  if (!IsAvailable()) return days;
  const bool all = IsPastMonth() || isLastDay_;
  // On day 10 of a 31-level month this lists indices 10 down to 0, which are days 11 to 1.
  for (int i = challenge_.LevelsCount() - 1; i >= 0; --i) {
    // Up to today's index + 1: today and, locked, tomorrow.
    if (all || i <= day_) days.push_back(i);
  }
  return days;
}

std::vector<int> ChallengeCalendar::DaysToListAfterTimer(int day) const {
  std::vector<int> days;
  const int count = challenge_.LevelsCount();
  const int endDay = static_cast<int>(engine::ToCivil(challenge_.EndDate()).day);
  // On the end date everything left is added: day 30 of 32 levels gives indices 30 and 31. On
  // other days only the next one is.
  if (day == endDay) {
    for (int i = day; i < count; ++i) days.push_back(i);
  } else if (day < count) {
    days.push_back(day);  // the next day, the month's last one included
  }
  return days;
}

bool ChallengeCalendar::IsOld(int day, int paidAfterDays) const {
  // With today 10 and a limit of 3, day 7 is old and day 8 is not. A limit of 0 makes today old
  // too.
  return (IsCurrentMonth() && day_ - day >= paidAfterDays) || IsPastMonth();
}

bool ChallengeCalendar::IsLockedByCurrency(int day, const ChallengeDayFacts& facts,
                                           const ChallengePayment& payment) const {
  if (facts.paidFor || facts.completed || facts.inProgress || payment.allFree) return false;
  return IsOld(day, payment.paidAfterDays);
}

UIChallengeCellState ChallengeCalendar::CellState(int day, const ChallengeDayFacts& facts, bool lockedByCurrency) const {
  using State = UIChallengeCellState;
  if (lockedByCurrency) return State::LockedByCurrency;
  if (!IsAvailable()) return State::Locked;
  auto played = [&](State otherwise) {
    if (facts.completed) return State::Finished;
    if (facts.inProgress) return State::Started;
    return otherwise;
  };
  State state;
  if (IsCurrentMonth() && day > day_) {
    if (day <= daysInMonth_) {
      state = day == day_ + 1 ? State::LockedTillTommorow : State::Locked;
    } else {
      // With 31 levels in a 30-day month, day 31 stays locked until the 30th and then opens
      // together with it.
      state = day_ == daysInMonth_ ? State::Default : State::Locked;  // a list longer than the month
    }
  } else {
    state = played(State::Default);
  }
  // From the month's last day on, saved progress outranks the lock, so a finished day 31 shows as
  // Finished even while its date rule says Locked.
  if (day >= daysInMonth_) state = played(state);
  return state;
}

bool ChallengeCalendar::IsTutorialDay(int day, const std::optional<DateTime>& firstOpen) const {
  if (!firstOpen) return false;
  const engine::CivilTime first = engine::ToCivil(*firstOpen);
  return YearMonth{first.year, first.month} == begin_ && static_cast<int>(first.day) == day;
}

int ChallengeCalendar::StarsCount(const Inventory& inventory, const std::string& tutorialLevelId) const {
  int stars = 0;
  for (const auto& id : challenge_.Levels()) stars += inventory.GetDailyStarType(id) != UIChallengeCellStarType::None;
  const auto& firstOpen = inventory.FirstTimeOpenChallengeDate();
  // The tutorial level replaces a day's own level, so its star is not found among the month's ids
  // and is added here.
  if (firstOpen && YearMonthOf(*firstOpen) == begin_ && !tutorialLevelId.empty() &&
      inventory.IsLevelComplete(tutorialLevelId))
    ++stars;
  return stars;
}

std::vector<const DailyChallenge*> AvailableChallenges(const std::vector<DailyChallenge>& all, DateTime now) {
  std::vector<const DailyChallenge*> available;
  // The pointers refer into `all` and hold only while that vector is unchanged.
  for (const auto& challenge : all)
    if (ChallengeCalendar(challenge, now).IsAvailable()) available.push_back(&challenge);
  return available;
}

DateTime NextDayStart(DateTime now, int hour) {
  const auto midnight = floor<days>(now);
  DateTime target = DateTime(midnight.time_since_epoch()) + hours(hour);
  // The result is strictly later than now: for hour 6, 05:00 gives today at 06:00, and exactly
  // 06:00 gives tomorrow.
  if (target <= now) target += days(1);
  return target;
}

std::string FormatTimer(const std::string& format, double seconds) {
  const double rounded = std::nearbyint(std::max(0.0, seconds));  // the default rounding mode: halves to even
  const long long total = static_cast<long long>(rounded);
  // Hours do not wrap: 3661 seconds give 01, 01, 01, and 90000 give 25, 00, 00.
  const long long parts[3] = {total / 3600, total / 60 % 60, total % 60};
  std::string text = format;
  for (int i = 0; i < 3; ++i) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%02lld", parts[i]);
    const std::string placeholder = "{" + std::to_string(i) + "}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
      text.replace(at, placeholder.size(), digits);
  }
  return text;
}

std::optional<TodaysPicture> FindTodaysPicture(const std::vector<DailyChallenge>& all, DateTime now,
                                               const std::optional<DateTime>& firstOpen,
                                               const std::string& tutorialLevelId) {
  // Before the calendar is first shown, its first cell will make today the tutorial day.
  const std::optional<DateTime> first = firstOpen ? firstOpen : std::optional<DateTime>(now);
  for (const auto& challenge : all) {
    const ChallengeCalendar calendar(challenge, now);
    const int day = calendar.Today();
    // Skipping months shorter than today's number keeps the index day - 1 below within the level
    // list.
    if (!calendar.IsCurrentMonth() || day > challenge.LevelsCount()) continue;
    const bool tutorial = calendar.IsTutorialDay(day, first) && !tutorialLevelId.empty();
    return TodaysPicture{&challenge, day, tutorial ? tutorialLevelId : challenge.levelIds[day - 1]};
  }
  return std::nullopt;
}

}  // namespace plenora
