/*
 * Forwards each advertising call to the ad back ends bound in the host's container. The virtual
 * methods pick the standard service type and call the typed template of the same name, which asks
 * BackEnds for the current list and goes through it in order. A show request goes to the first
 * back end that reports itself available, so the order in the container sets the priority. No list
 * is kept between calls.
 */
#pragma once
#include <vector>

#include "frame/services/IServiceContainer.h"
#include "services/advertising/IAdvertising.h"
#include "services/host/AppHost.h"

namespace plenora {

class CommonAdvertising final : public IAdvertising {
 public:
  // The explicit template argument selects the typed form; without it the call would come back to
  // this override and never end.
  bool IsBannerAvailable() override { return IsBannerAvailable<IBannerService>(); }
  bool IsInterstitialAvailable() override { return IsInterstitialAvailable<IInterstitialService>(); }
  bool IsRewardedVideoAvailable() override { return IsRewardedVideoAvailable<IRewardedVideoService>(); }
  bool IsBannerDisplaying(engine::Vec2& size, BannerPosition& position) override {
    return IsBannerDisplaying<IBannerService>(size, position);
  }
  void ShowBanner() override { ShowBanner<IBannerService>(); }
  void HideBanner() override { HideBanner<IBannerService>(); }
  void ShowInterstitial(std::function<void(InterstitialResult)> onResult) override {
    ShowInterstitial<IInterstitialService>(std::move(onResult));
  }
  void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) override {
    ShowRewardedVideo<IRewardedVideoService>(std::move(onResult));
  }

  // Typed forms: TService is the type the back ends were bound under.
  template <class TService>
  bool IsBannerAvailable() {
    for (auto* s : BackEnds<TService>())
      if (s->IsBannerAvailable()) return true;
    return false;
  }
  template <class TService>
  bool IsInterstitialAvailable() {
    for (auto* s : BackEnds<TService>())
      if (s->IsInterstitialAvailable()) return true;
    return false;
  }
  template <class TService>
  bool IsRewardedVideoAvailable() {
    for (auto* s : BackEnds<TService>())
      if (s->IsRewardedVideoAvailable()) return true;
    return false;
  }
  template <class TService>
  bool IsBannerDisplaying(engine::Vec2& size, BannerPosition& position) {
    for (auto* s : BackEnds<TService>())
      if (s->IsBannerDisplaying()) {
        // Size and position come from the same back end, the first one displaying, so they belong
        // together.
        size = s->BannerSize();
        position = s->BannerPosition();
        return true;
      }
    // Resets both outputs, so a caller that ignores the result does not read values left from an
    // earlier call.
    size = {};
    position = BannerPosition::Bottom;
    return false;
  }
  template <class TService>
  void ShowBanner() {
    // Logged before the search, so a request shows up in the log even when no back end can serve
    // it.
    LogRequest("[Foundation.Advertising] banner show requested");
    for (auto* s : BackEnds<TService>())
      if (s->IsBannerAvailable()) return s->ShowBanner();
  }
  template <class TService>
  void HideBanner() {
    LogRequest("[Foundation.Advertising] banner hide requested");
    for (auto* s : BackEnds<TService>())
      if (s->IsBannerAvailable()) return s->HideBanner();
  }
  template <class TService>
  void ShowInterstitial(std::function<void(InterstitialResult)> onResult) {
    LogRequest("[Foundation.Advertising] interstitial requested");
    // The callback is moved only on the path that returns, so it is still intact for the
    // NotAvailable answer below.
    for (auto* s : BackEnds<TService>())
      if (s->IsInterstitialAvailable()) return s->ShowInterstitial(std::move(onResult));
    if (onResult) onResult(InterstitialResult::NotAvailable);
  }
  template <class TService>
  void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) {
    LogRequest("[Foundation.Advertising] rewarded video requested");
    for (auto* s : BackEnds<TService>())
      if (s->IsRewardedVideoAvailable()) return s->ShowRewardedVideo(std::move(onResult));
    // Reached when the list is empty or no back end is available; an empty callback is allowed.
    if (onResult) onResult(RewardedVideoResult::NotAvailable);
  }

 private:
  template <class TService>
  static std::vector<TService*> BackEnds() {
    auto found = AppHost::ServiceContainer().GetServices<TService>();
    // Nothing bound gives an empty list, so queries answer false and the loops do nothing. The
    // result is a copy, so a loop does not depend on the container's own list staying unchanged.
    return found ? *found : std::vector<TService*>{};
  }
  static void LogRequest(const char* line);
};

}  // namespace plenora
