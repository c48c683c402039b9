/*
 * Turns a width and a height into two layout flags by comparing their ratio with fixed thresholds.
 */
#include "frame/host/DeviceInfo.h"

#include <cmath>

#include "engine/input/InputState.h"

namespace plenora {

void DeviceInfo::UpdateRatioData() {
  const auto size = engine::Input::Current().ScreenSize();
  UpdateRatioData(static_cast<float>(size.width), static_cast<float>(size.height));
}

void DeviceInfo::UpdateRatioData(float width, float height) {
  if (width <= 0 || height <= 0) {
    IsTablet = Is9by16 = false;
    return;
  }
  const float r = width / height;
  IsTablet = r > TabletRatio;
  // 1080 by 1920 gives 0.5625, within 0.001 of 0.5622, so it matches.
  Is9by16 = std::fabs(Ratio9by16 - r) < 0.001f;
}

}  // namespace plenora
