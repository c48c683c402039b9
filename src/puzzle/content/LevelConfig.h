#pragma once
// One level's place in the levels progression: its type, keys and gift.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/content/LevelType.h"

namespace plenora {

struct LevelPreset;

struct LevelConfig {
  std::string id;
  LevelType type = LevelType::Default;
  int countKeys = 0;
  bool isHaveGift = false;
  // Set by the level map to the number shown on the level's button; not read from JSON.
  int inScrollViewId = 0;

  // The level's preset, looked up through the content manager on first use and kept.
  // Nothing (with the content manager's warning) when the build has no such level.
  const LevelPreset* Preset() const;

 private:
  mutable const LevelPreset* preset_ = nullptr;
};

// "id" is required: an entry without it makes the whole value unreadable.
void from_json(const nlohmann::json& json, LevelConfig& config);
void to_json(nlohmann::json& json, const LevelConfig& config);

}  // namespace plenora
