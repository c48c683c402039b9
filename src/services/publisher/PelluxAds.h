#pragma once
// The publisher's ads on the desktop: banner, interstitial and rewarded video drawn as in-game
// overlays. Whether each is available, and whether a video counts as watched to the end, are
// settings ("PelluxAdsSettings"); the desktop ships with nothing available. Tests switch them.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

struct PelluxAdsSettings {
  bool isBannerAvailable = false;
  bool isInterstitialAvailable = false;
  bool isRewardedVideoAvailable = false;
  bool isRewardedVideoWatchedToEnd = true;
  float adDuration = 2.0f;  // seconds an interstitial or video overlay stays

  // The members of the settings asset.
  static PelluxAdsSettings FromJson(const nlohmann::json& json);
};

class PelluxAds {
 public:
  PelluxAds() = delete;

  // The settings asset on first use; tests replace them.
  static PelluxAdsSettings& Settings();
  static void UseSettings(PelluxAdsSettings settings);

  static void ShowBanner();
  static void HideBanner();
  static bool IsBannerShown();

  static bool IsInterstitialAvailable(const std::string& place);
  // `onClosed` is called once, when the overlay closes (at once with no engine running).
  static void ShowInterstitial(const std::string& place, std::function<void()> onClosed);

  static bool IsRewardedVideoAvailable(const std::string& place);
  // `onClosed(watchedToEnd)` is called exactly once. An unavailable video closes at once, not watched.
  static void ShowRewardedVideo(const std::string& place, std::function<void(bool)> onClosed);
};

}  // namespace plenora
