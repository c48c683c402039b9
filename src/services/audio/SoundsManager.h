#pragma once
// Music and sound effects by key. The player's two switches live in the save file; the track
// keeps playing across playgrounds because the audio backend, not a scene, plays it.
#include <memory>
#include <string>

#include "services/audio/SoundsSettings.h"

namespace plenora {

class SoundsManager {
 public:
  explicit SoundsManager(std::shared_ptr<const SoundsSettings> settings);

  const SoundsSettings& Settings() const { return *settings_; }

  void PlayMusic(const std::string& key);
  void PlaySound(const std::string& key);

  bool IsMusicEnabled() const;
  void IsMusicEnabled(bool value);
  bool IsSoundsEnabled() const;
  void IsSoundsEnabled(bool value);

 private:
  std::shared_ptr<const SoundsSettings> settings_;
};

}  // namespace plenora
