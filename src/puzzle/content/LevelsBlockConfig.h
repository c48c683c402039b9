#pragma once
// A block of the level map: a name, the completions that open it and its levels in order.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/content/LevelConfig.h"

namespace plenora {

struct LevelsBlockConfig {
  std::string name;
  int completeLevelsRequired = 0;
  std::vector<LevelConfig> levels;

  // First level with exactly this id.
  bool TryGetLevel(const std::string& id, LevelConfig*& level);
  bool TryGetLevel(const std::string& id, LevelConfig*& level, int& index);
};

void from_json(const nlohmann::json& json, LevelsBlockConfig& block);
void to_json(nlohmann::json& json, const LevelsBlockConfig& block);

}  // namespace plenora
