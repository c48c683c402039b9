/*
 * Wraps the app host's remote configuration and analytics for the map. The two accessors below ask
 * the host anew on each call and only after its state says it is configured, so nothing is cached
 * here and a host that comes up later is picked up by the next call. Tap events go through the
 * shared analytics helper instead.
 */
#include "meta/collection/CollectionSignals.h"

#include <cstdint>
#include <exception>

#include "engine/log/Log.h"
#include "puzzle/content/LevelConfig.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/IAnalytics.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora::collection_signals {
namespace {

bool HostIsUp() { return AppHost::State() != AppHostState::NotConfigured; }

template <class T>
T Remote(const char* key, T fallback) {
  T value{};
  // A missing host, a missing key and an exception all end at the fallback, so the map never has
  // to handle a failed read.
  try {
    IRemoteConfig* config = HostIsUp() ? AppHost::RemoteConfig() : nullptr;
    if (config && config->TryGetValue(key, value)) return value;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Collection] cannot read ") + key + ": " + e.what());
  }
  return fallback;
}

IAnalytics* Analytics() { return HostIsUp() ? AppHost::Analytics() : nullptr; }

}  // namespace

int LevelsToUnlockChallenge() { return Remote<std::int32_t>(kLevelsToUnlockChallenge, 0); }

bool IsRewardedLevelPopupAvailable() { return Remote<bool>(kRewardedLevelPopup, false); }

void TapGame(const LevelConfig& config) { AnalyticsHelper::LogTapGame(config.id, config.type); }

void WatchAd(const std::string& type, const std::string& source, const std::string& counter) {
  IAnalytics* analytics = Analytics();
  if (!analytics) return;
  analytics->CreateEvent("watch_ad")->AddParameter("type", type).AddParameter("source", source).Send();
  analytics->AddUserProperty(counter, 1);
}

}  // namespace plenora::collection_signals
