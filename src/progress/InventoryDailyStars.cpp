// The star of a daily-challenge level, recorded on its first completion, and the monthly cups.
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "progress/IsoDateTime.h"
#include "puzzle/content/ContentSettings.h"
#include "services/analytics/AnalyticsHelper.h"

namespace plenora {
namespace {

// Returns the first challenge holding the level, or null when there is none or the settings are
// not there. The pointer leads into the content's own list, so the caller does not own it.
const DailyChallenge* FindChallenge(const std::string& levelID) {
  const GlobalSettings* settings = Director::GlobalSettings();
  const ContentSettings* content = settings ? settings->Content() : nullptr;
  if (!content) return nullptr;
  for (const auto& challenge : content->dailyChallenges) {
    if (challenge.IsContainsId(levelID)) return &challenge;
  }
  return nullptr;
}

// Gives 1 to 12; the time of day is cut off first, because a calendar date is built from whole
// days.
int MonthOf(DateTime date) {
  const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(date)};
  return static_cast<int>(static_cast<unsigned>(ymd.month()));
}

}  // namespace

void Inventory::SaveDailyStarType(const std::string& levelID) {
  const DailyChallenge* challenge = FindChallenge(levelID);
  if (!challenge) return;
  const int dayIndex = challenge->GetDayIndex(levelID);
  // The index counts from 0: a challenge beginning on 1 March with index 4 gives 5 March, reported
  // below as day 5.
  const DateTime dayStart = challenge->BeginDate() + std::chrono::days(dayIndex);
  const DateTime dayEnd = dayStart + std::chrono::hours(24);
  const DateTime now = IsoDateTime::LocalNow();
  // Only a day finished on its own day earns the gem.
  const auto star = dayStart < now && now < dayEnd ? UIChallengeCellStarType::Gem : UIChallengeCellStarType::Golden;
  const int month = MonthOf(dayStart);
  AnalyticsHelper::LogChallengeCompleted(levelID, star, dayIndex + 1, month);
  // Stored before the count below, which must include this level's star.
  dailyStars[levelID] = static_cast<int>(star);

  int stars = 0, gems = 0;
  for (const auto& id : challenge->Levels()) {
    const auto type = GetDailyStarType(id);
    stars += type != UIChallengeCellStarType::None;
    gems += type == UIChallengeCellStarType::Gem;
  }
  // Each cup is reported by the completion that reaches its count exactly. With 31 levels the
  // third is 10, so the cups come at 10, 20 and 31 stars.
  const int third = challenge->LevelsCount() / 3;
  // The cup belongs to the month the challenge begins in, while the star above uses the month of
  // its own day.
  const int cupMonth = MonthOf(challenge->BeginDate());
  if (stars == third) AnalyticsHelper::LogCupReceived(cupMonth, gems, "bronze");
  if (stars == 2 * third) AnalyticsHelper::LogCupReceived(cupMonth, gems, "silver");
  if (stars == challenge->LevelsCount()) AnalyticsHelper::LogCupReceived(cupMonth, gems, "gold");
  Save();
  // Written with the next save, as other builds do.
  ++dailyStarsNum[month];
}

}  // namespace plenora
