#pragma once
// Converts screen pixels to physical inches, so gesture thresholds hold on every screen.
namespace plenora {

class DeviceInputInfo {
 public:
  static constexpr float DefaultDPI = 200.0f;

  // The platform's density when it knows one, else 200.
  static float PPI();
  static float PixelsToInches(float pixels) { return pixels / PPI(); }
  static float InchesToPixels(float inches) { return inches * PPI(); }
};

}  // namespace plenora
