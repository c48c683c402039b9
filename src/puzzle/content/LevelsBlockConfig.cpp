/*
 * Finds a level inside one block by scanning its list in order, and converts the block to and from
 * JSON.
 */
#include "puzzle/content/LevelsBlockConfig.h"

#include "puzzle/content/JsonFields.h"

namespace plenora {

bool LevelsBlockConfig::TryGetLevel(const std::string& id, LevelConfig*& level) {
  int index = 0;
  return TryGetLevel(id, level, index);
}

bool LevelsBlockConfig::TryGetLevel(const std::string& id, LevelConfig*& level, int& index) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].id == id) {
      // Points into the block's own vector, so adding, removing or reordering levels can leave the
      // caller's pointer stale.
      level = &levels[i];
      index = static_cast<int>(i);
      return true;
    }
  }
  // A miss overwrites both outputs, so nothing from an earlier search survives in them.
  level = nullptr;
  index = -1;
  return false;
}

void from_json(const nlohmann::json& json, LevelsBlockConfig& block) {
  content_json::RequireObject(json, "levels block");
  content_json::ReadOptional(json, "name", block.name);
  content_json::ReadOptional(json, "completeLevelsRequired", block.completeLevelsRequired);
  // Zero passes. The name is read first so that the message can quote it.
  if (block.completeLevelsRequired < 0) {
    throw nlohmann::json::type_error::create(302, "block '" + block.name + "' requires a negative count of levels", &json);
  }
  content_json::ReadOptional(json, "levels", block.levels);
}

void to_json(nlohmann::json& json, const LevelsBlockConfig& block) {
  json = {{"name", block.name}, {"completeLevelsRequired", block.completeLevelsRequired}, {"levels", block.levels}};
}

}  // namespace plenora
