/*
 * Decides when ads may show and passes permitted requests to PelluxAds, turning its answers into
 * the game's result types. Banners and interstitials wait for the main tutorial; rewarded videos
 * do not.
 */
#include "services/advertising/AdvertisingHelper.h"

#include <cstdint>

#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "services/advertising/ITutorialState.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxAds.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {
namespace {
bool MainTutorialComplete() {
  // With no tutorial state bound the tutorial counts as unfinished, which holds back banners and
  // interstitials.
  const auto* tutorial = Director::TutorialState();
  return tutorial && tutorial->IsMainTutorialComplete();
}
}  // namespace

bool AdvertisingHelper::CanShowBanner() {
  if (!MainTutorialComplete()) return false;
  // Stays 0 when the host is not configured or has no remote config, so no levels are required
  // then. With a value of 5, four completed levels refuse the banner and five allow it.
  std::int32_t levelsBeforeBanner = 0;
  if (AppHost::State() != AppHostState::NotConfigured)
    if (auto* remote = AppHost::RemoteConfig()) remote->TryGetValue("levels_before_banner", levelsBeforeBanner);
  const auto* inventory = Director::Inventory();
  return inventory && inventory->CompletedLevelsCount() >= levelsBeforeBanner;
}

void AdvertisingHelper::TryShowBanner() {
  if (CanShowBanner()) {
    PelluxAds::ShowBanner();
  } else {
    // Also takes down a banner shown earlier, once the rules no longer allow one.
    HideBanner();
  }
}

void AdvertisingHelper::HideBanner() { PelluxAds::HideBanner(); }

bool AdvertisingHelper::CanShowInterstitial() { return MainTutorialComplete(); }

void AdvertisingHelper::TryShowInterstitial(const std::string& place, std::function<void(InterstitialResult)> onResult) {
  if (CanShowInterstitial() && PelluxAds::IsInterstitialAvailable(place)) {
    PelluxAds::ShowInterstitial(place, [onResult] {
      if (onResult) onResult(InterstitialResult::Succeeded);
    });
    // Leaves before the refusal below, which would otherwise answer the same request a second
    // time.
    return;
  }
  if (onResult) onResult(InterstitialResult::NotAvailable);
}

bool AdvertisingHelper::IsRewardedVideoAvailable(const std::string& place) { return PelluxAds::IsRewardedVideoAvailable(place); }

void AdvertisingHelper::TryShowRewardedVideo(const std::string& place, std::function<void(RewardedVideoResult)> onResult) {
  PelluxAds::ShowRewardedVideo(place, [onResult](bool watched) {
    if (onResult) onResult(watched ? RewardedVideoResult::Succeeded : RewardedVideoResult::Failed);
  });
}

}  // namespace plenora
