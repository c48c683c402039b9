/*
 * Three separate interfaces, so a back end can implement just the ad kinds it has.
 * CommonAdvertising looks them up by type, asks each in turn for availability and calls the first
 * that says yes.
 */
#pragma once
// Ad back ends the host's container may hold; the facade plays on the first available one.
#include <functional>

#include "engine/core/Vec2.h"
#include "services/advertising/AdvertisingTypes.h"

namespace plenora {

class IBannerService {
 public:
  virtual ~IBannerService() = default;
  virtual engine::Vec2 BannerSize() const = 0;
  virtual plenora::BannerPosition BannerPosition() const = 0;
  virtual bool IsBannerDisplaying() const = 0;
  virtual bool IsBannerAvailable() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

class IInterstitialService {
 public:
  virtual ~IInterstitialService() = default;
  virtual bool IsInterstitialAvailable() const = 0;
  // CommonAdvertising moves the callback in here and does not answer it afterwards, so reporting
  // the result is up to the implementation.
  virtual void ShowInterstitial(std::function<void(InterstitialResult)> onResult) = 0;
};

class IRewardedVideoService {
 public:
  virtual ~IRewardedVideoService() = default;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(std::function<void(RewardedVideoResult)> onResult) = 0;
};

}  // namespace plenora
