#pragma once
// The sounds the game plays by key: each entry names its clip (an asset address) and volume.
// Read from the settings asset "SoundsSettings".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

struct SoundSettings {
  std::string key;
  std::string audioClip;
  float volume = 1.0f;
};

struct SoundsSettings {
  std::vector<SoundSettings> availableSounds;

  // The last entry with exactly this key; nothing when none has it.
  const SoundSettings* GetSound(const std::string& key) const;

  // A malformed entry is skipped with a logged reason; the rest still load.
  static SoundsSettings FromJson(const nlohmann::json& json);
  // The settings asset of that name; empty settings (logged) when it is missing or unreadable.
  static std::shared_ptr<SoundsSettings> Load(const std::string& name = "SoundsSettings");
};

}  // namespace plenora
