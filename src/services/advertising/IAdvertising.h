#pragma once
// The host's advertising facade over whatever ad back ends are bound in its container.
// Each query has a typed form that asks only the back ends bound under that type.
#include <functional>

#include "services/advertising/AdServices.h"

namespace plenora {

class IAdvertising {
 public:
  virtual ~IAdvertising() = default;
  virtual bool IsBannerAvailable() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual bool IsBannerDisplaying(engine::Vec2& size, BannerPosition& position) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial(std::function<void(InterstitialResult)> onResult) = 0;
  virtual void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) = 0;
};

}  // namespace plenora
