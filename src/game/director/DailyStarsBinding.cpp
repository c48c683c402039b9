/*
 * Connects the inventory's daily stars to the game's content and analytics. BindDailyStars gives
 * the inventory a lookup from level id to challenge days, and subscribes the logger to the event
 * sent for a saved star. The lookup holds no state of its own.
 */
#include "game/director/DailyStarsBinding.h"

#include <memory>

#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "meta/challenge/ChallengeCalendar.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentSettings.h"
#include "services/analytics/AnalyticsHelper.h"

namespace plenora {
namespace {

// Reads the settings' challenges at each completion, as the save file did before. The daily
// tutorial level stands for the day it is played on: the day the calendar was first shown.
class ContentDailyChallenges : public IDailyChallenges {
 public:
  std::optional<ChallengeDays> FindChallengeDays(const std::string& levelID) const override {
    const GlobalSettings* settings = Director::GlobalSettings();
    const ContentSettings* content = settings ? settings->Content() : nullptr;
    if (!content) return std::nullopt;
    // Ordinary challenge levels come first, so the tutorial rule below applies only to an id that
    // no challenge contains.
    for (const auto& challenge : content->dailyChallenges) {
      if (challenge.IsContainsId(levelID))
        return ChallengeDays{challenge.BeginDate(), challenge.GetDayIndex(levelID), challenge.Levels()};
    }
    const Inventory* inventory = Director::Inventory();
    if (levelID.empty() || levelID != content->dailyChallengeTutorialLevelId || !inventory) return std::nullopt;
    const auto& firstOpen = inventory->FirstTimeOpenChallengeDate();
    if (!firstOpen) return std::nullopt;
    for (const auto& challenge : content->dailyChallenges) {
      const int day = static_cast<int>(engine::ToCivil(*firstOpen).day);
      // Calendar days count from 1 and the returned index from 0: a first opening on the 14th
      // gives index 13, provided the challenge has at least 14 levels.
      if (ChallengeCalendar(challenge, *firstOpen).IsTutorialDay(day, firstOpen) && day <= challenge.LevelsCount())
        return ChallengeDays{challenge.BeginDate(), day - 1, challenge.Levels()};
    }
    return std::nullopt;
  }
};

void LogDailyStar(const DailyStarSavedEvent& saved) {
  const DailyStarRecord& r = saved.record;
  AnalyticsHelper::LogChallengeCompleted(saved.levelID, r.star, r.dayNumber, r.month);
  // One record may carry several cups; each is logged separately with the same month and gems.
  for (const auto& cup : r.cups) AnalyticsHelper::LogCupReceived(r.cupMonth, r.gems, cup);
}

}  // namespace

void BindDailyStars(Inventory& inventory, IEventBus& bus) {
  inventory.DailyChallenges(std::make_shared<ContentDailyChallenges>());
  EventBusExtension::SubscribeExact<DailyStarSavedEvent>(bus, &LogDailyStar);
}

}  // namespace plenora
