#pragma once
// The remotely tunable order of the map: blocks of levels, walked in order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/content/LevelsBlockConfig.h"

namespace plenora {

struct LevelsProgression {
  std::string name;
  std::vector<LevelsBlockConfig> blocks;

  // First match over blocks in order, levels in order; nothing when absent.
  LevelConfig* GetLevelConfig(const std::string& id);
  LevelsBlockConfig* GetLevelBlock(const std::string& levelId);
  // The level after this one in the same block: nothing at a block's end (the search does not
  // go on into the next block) or for an unknown id. An id listed twice counts at its last place.
  LevelConfig* GetNextLevelConfig(const std::string& levelId);
  int LevelsCount() const;

  // Reads a progression from JSON text; an empty text is an empty progression. Bad input answers
  // nothing and `error` says why.
  static std::optional<LevelsProgression> Parse(std::string_view text, std::string& error);
};

void from_json(const nlohmann::json& json, LevelsProgression& progression);
void to_json(nlohmann::json& json, const LevelsProgression& progression);

}  // namespace plenora
