/*
 * Reports a watched rewarded video as one analytics event and one user property, and does nothing
 * without a configured host or analytics service.
 */
#include "meta/rewarded/RewardedVideoReport.h"

#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsEventBuilder.h"
#include "services/host/AppHost.h"

namespace plenora {

void ReportRewardedVideoWatched(RewardedVideoSource source) {
  if (AppHost::State() == AppHostState::NotConfigured) return;
  IAnalytics* analytics = AppHost::Analytics();
  if (!analytics) return;
  // Every source but LevelButton is named "hints_popup", so a new enum value needs its own case.
  const char* name = source == RewardedVideoSource::LevelButton ? "level_button" : "hints_popup";
  analytics->CreateEvent("watch_ad")->AddParameter("type", "rewarded").AddParameter("source", name).Send();
  analytics->AddUserProperty("watch_ad_reward", 1);
}

}  // namespace plenora
