#pragma once
// On the host's bus: a banner back end started or stopped displaying.
#include "engine/core/Vec2.h"
#include "services/advertising/AdvertisingTypes.h"

namespace plenora {

struct BannerStatusEvent {
  engine::Vec2 Size;
  BannerPosition Position = BannerPosition::Bottom;
  bool IsDisplaying = false;
};

}  // namespace plenora
