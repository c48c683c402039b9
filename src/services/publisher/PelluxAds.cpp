/*
 * Plays banners, interstitials and rewarded videos through PelluxAdOverlay, steered by settings
 * that are loaded on first use and then kept. One file-wide flag holds whether the banner is up,
 * and ShowBanner and HideBanner publish its changes on the host's event bus. Full-screen ads hand
 * their callback to the overlay, or run it at once when the overlay cannot open.
 */
#include "services/publisher/PelluxAds.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "services/advertising/BannerStatusEvent.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxAdOverlay.h"

namespace plenora {
namespace {
// Empty until Settings or UseSettings fills it, which keeps "not loaded yet" apart from loaded
// defaults.
std::optional<PelluxAdsSettings>& Current() {
  static std::optional<PelluxAdsSettings> settings;
  return settings;
}
bool bannerShown = false;

// A banner back end tells the host's bus when it starts or stops displaying; the
// stand-in's banner is the overlay's strip along the bottom, 150 units high.
void PublishBannerStatus() {
  // With the host not configured the event is dropped, and it is not sent again later.
  if (AppHost::State() == AppHostState::NotConfigured) return;
  AppHost::EventBus().Publish(BannerStatusEvent{engine::Vec2{0, 150}, BannerPosition::Bottom, bannerShown});
}
}  // namespace

PelluxAdsSettings PelluxAdsSettings::FromJson(const nlohmann::json& json) {
  PelluxAdsSettings s;
  if (!json.is_object()) return s;
  // An absent key takes the fallback, but a key of the wrong type throws, as "adDuration": "2"
  // does. The handler returns a fresh record, so fields read before the failure are dropped as
  // well.
  try {
    s.isBannerAvailable = json.value("isBannerAvailable", false);
    s.isInterstitialAvailable = json.value("isInterstitialAvailable", false);
    s.isRewardedVideoAvailable = json.value("isRewardedVideoAvailable", false);
    s.isRewardedVideoWatchedToEnd = json.value("isRewardedVideoWatchedToEnd", true);
    s.adDuration = json.value("adDuration", 2.0f);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error(std::string("[PelluxAds] PelluxAdsSettings unreadable, using defaults: ") + e.what());
    return {};
  }
  return s;
}

PelluxAdsSettings& PelluxAds::Settings() {
  auto& s = Current();
  if (!s) {
    nlohmann::json json;
    s = engine::Platform::Assets().TryLoadSettings("PelluxAdsSettings", json) ? PelluxAdsSettings::FromJson(json)
                                                                              : PelluxAdsSettings{};
  }
  return *s;
}

void PelluxAds::UseSettings(PelluxAdsSettings settings) {
  Current() = settings;
  bannerShown = false;
}

void PelluxAds::ShowBanner() {
  if (!Settings().isBannerAvailable) return;
  // Noted before the flag changes, so repeated calls publish nothing. The flag must be set before
  // publishing, because the event carries its value.
  const bool changed = !bannerShown;
  bannerShown = true;
  PelluxAdOverlay::OpenBanner();
  if (changed) PublishBannerStatus();
}

void PelluxAds::HideBanner() {
  const bool changed = bannerShown;
  bannerShown = false;
  PelluxAdOverlay::CloseBanner();
  if (changed) PublishBannerStatus();
}

bool PelluxAds::IsBannerShown() { return bannerShown; }

bool PelluxAds::IsInterstitialAvailable(const std::string&) { return Settings().isInterstitialAvailable; }

void PelluxAds::ShowInterstitial(const std::string& place, std::function<void()> onClosed) {
  engine::Log::Info("[PelluxAds] interstitial '" + place + "'");
  // Open gets a copy of the callback, so it can still be called here when Open answers false.
  if (!PelluxAdOverlay::Open("Advertisement", Settings().adDuration, onClosed) && onClosed) onClosed();
}

bool PelluxAds::IsRewardedVideoAvailable(const std::string&) { return Settings().isRewardedVideoAvailable; }

void PelluxAds::ShowRewardedVideo(const std::string& place, std::function<void(bool)> onClosed) {
  engine::Log::Info("[PelluxAds] rewarded video '" + place + "'");
  if (!Settings().isRewardedVideoAvailable) {
    if (onClosed) onClosed(false);
    return;
  }
  // Read as the video starts, so a settings change during play does not alter the outcome.
  const bool watched = Settings().isRewardedVideoWatchedToEnd;
  auto close = [onClosed, watched] {
    if (onClosed) onClosed(watched);
  };
  if (!PelluxAdOverlay::Open("Video", Settings().adDuration, close)) close();
}

}  // namespace plenora
