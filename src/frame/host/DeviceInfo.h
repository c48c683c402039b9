#pragma once
// Screen shape flags the layouts consult (tablet-wide screens, exact 9:16 phones).
namespace plenora {

class DeviceInfo {
 public:
  static constexpr float TabletRatio = 0.7f;
  static constexpr float Ratio9by16 = 0.5622f;

  bool IsTablet = false;
  bool Is9by16 = false;

  // From the current window (or screen) size; a zero size leaves both flags off.
  void UpdateRatioData();
  void UpdateRatioData(float width, float height);
};

}  // namespace plenora
