#pragma once
// The game's rules for the publisher's ads: when a banner and an interstitial may show, and the
// result of every attempt. Every callback is answered exactly once.
#include <functional>
#include <string>

#include "services/advertising/AdvertisingTypes.h"

namespace plenora {

class AdvertisingHelper {
 public:
  AdvertisingHelper() = delete;

  static bool CanShowBanner();
  static void TryShowBanner();
  static void HideBanner();

  static bool CanShowInterstitial();
  static void TryShowInterstitial(const std::string& place, std::function<void(InterstitialResult)> onResult);

  static bool IsRewardedVideoAvailable(const std::string& place);
  static void TryShowRewardedVideo(const std::string& place, std::function<void(RewardedVideoResult)> onResult);
};

}  // namespace plenora
