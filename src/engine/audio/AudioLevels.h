/*
 * Keeps the state side of IAudio, while PlayMusic and PlaySound stay abstract for the derived
 * class. Volumes are clamped on the way in, so the stored levels stay within 0..1.
 */
#pragma once
// The volumes and track every audio backend keeps; backends apply them to their device.
#include <algorithm>
#include <string>

#include "engine/audio/IAudio.h"

namespace plenora::engine {

class AudioLevels : public IAudio {
 public:
  void StopMusic() override { music.clear(); }
  void SetMusicVolume(float volume) override { musicVolume = Clamp(volume); }
  float MusicVolume() const override { return musicVolume; }
  const std::string& CurrentMusic() const override { return music; }
  void SetSoundsVolume(float volume) override { soundsVolume = Clamp(volume); }
  float SoundsVolume() const override { return soundsVolume; }
  void SetMasterVolume(float volume) override { masterVolume = Clamp(volume); }
  float MasterVolume() const override { return masterVolume; }
  void SetMuted(bool value) override { muted = value; }
  bool IsMuted() const override { return muted; }

 protected:
  // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the comparison and also gives 0.
  static float Clamp(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
  // Muting leaves masterVolume untouched, so unmuting brings back the old level.
  float Master() const { return muted ? 0.0f : masterVolume; }

  std::string music;
  float musicVolume = 1.0f;
  float soundsVolume = 1.0f;
  float masterVolume = 1.0f;
  bool muted = false;
};

}  // namespace plenora::engine
