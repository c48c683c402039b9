// The star of a daily-challenge level, recorded on its first completion, and the monthly cups.
#include "progress/Inventory.h"
#include "progress/IsoDateTime.h"

namespace plenora {
namespace {

// Gives 1 to 12; the time of day is cut off first, because a calendar date is built from whole
// days.
int MonthOf(DateTime date) {
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(date)};
  return static_cast<int>(static_cast<unsigned>(ymd.month()));
}

}  // namespace

DailyStarRecord Inventory::SaveDailyStarType(const std::string& levelID, const ChallengeDays& challenge) {
  const DateTime challengeBegin = challenge.begin;
  const int dayIndex = challenge.dayIndex;
  const std::vector<std::string>& challengeLevels = challenge.levels;
  DailyStarRecord record;
  const DateTime dayStart = challengeBegin + std::chrono::days(dayIndex);
  const DateTime dayEnd = dayStart + std::chrono::hours(24);
  const DateTime now = IsoDateTime::LocalNow();
  // Only a day finished on its own day earns the gem.
  record.star = dayStart < now && now < dayEnd ? UIChallengeCellStarType::Gem : UIChallengeCellStarType::Golden;
  record.dayNumber = dayIndex + 1;
  record.month = MonthOf(dayStart);
  dailyStars[levelID] = static_cast<int>(record.star);

  int stars = 0;
  for (const auto& id : challengeLevels) {
    const auto type = GetDailyStarType(id);
    stars += type != UIChallengeCellStarType::None;
    record.gems += type == UIChallengeCellStarType::Gem;
  }
  const int count = static_cast<int>(challengeLevels.size());
  const int third = count / 3;
  record.cupMonth = MonthOf(challengeBegin);
  if (stars == third) record.cups.push_back("bronze");
  if (stars == 2 * third) record.cups.push_back("silver");
  if (stars == count) record.cups.push_back("gold");
  Save();
  // Written with the next save, as other builds do.
  ++dailyStarsNum[record.month];
  return record;
}

}  // namespace plenora
