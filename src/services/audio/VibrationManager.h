#pragma once
// Haptic feedback by kind, behind the player's switch of the save file.
namespace plenora {

enum class VibrationType : int {
  None = 0, Default = 1, Warning = 2, Vibrate = 3, Selection = 4,
  Failure = 5, Success = 6, Light = 7, Medium = 8, Heavy = 9
};

class VibrationManager {
 public:
  VibrationManager() = delete;
  static bool IsHapticEnabled();
  static void IsHapticEnabled(bool value);
  static void Play(VibrationType type);
};

}  // namespace plenora
