/*
 * Searches the blocks of the level map in order and reads the whole map from JSON text. The
 * lookups answer pointers into blocks, which hold only while the blocks and their levels are not
 * added to, removed or replaced.
 */
#include "puzzle/content/LevelsProgression.h"

#include "puzzle/content/JsonFields.h"

namespace plenora {

LevelConfig* LevelsProgression::GetLevelConfig(const std::string& id) {
  for (auto& block : blocks) {
    LevelConfig* level = nullptr;
    if (block.TryGetLevel(id, level)) return level;
  }
  return nullptr;
}

LevelsBlockConfig* LevelsProgression::GetLevelBlock(const std::string& levelId) {
  for (auto& block : blocks) {
    LevelConfig* level = nullptr;
    // This is the same search as in GetLevelConfig, so for an id listed twice both answer for the
    // same place.
    if (block.TryGetLevel(levelId, level)) return &block;
  }
  return nullptr;
}

LevelConfig* LevelsProgression::GetNextLevelConfig(const std::string& levelId) {
  LevelConfig* next = nullptr;
  for (auto& block : blocks) {
    for (std::size_t i = 0; i < block.levels.size(); ++i) {
      if (block.levels[i].id != levelId) continue;
      // There is no early exit, so a later match overwrites an earlier one, even with nothing.
      // With blocks [a, b] and [a], the answer for "a" is first b and then null.
      next = i + 1 < block.levels.size() ? &block.levels[i + 1] : nullptr;
    }
  }
  return next;
}

int LevelsProgression::LevelsCount() const {
  int count = 0;
  for (const auto& block : blocks) count += static_cast<int>(block.levels.size());
  return count;
}

std::optional<LevelsProgression> LevelsProgression::Parse(std::string_view text, std::string& error) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return LevelsProgression{};
  try {
    // Syntax errors and wrong fields throw from the same exception family, so the one catch below
    // covers both.
    return nlohmann::json::parse(text).get<LevelsProgression>();
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

void from_json(const nlohmann::json& json, LevelsProgression& progression) {
  content_json::RequireObject(json, "levels progression");
  content_json::ReadOptional(json, "name", progression.name);
  content_json::ReadOptional(json, "blocks", progression.blocks);
}

void to_json(nlohmann::json& json, const LevelsProgression& progression) {
  json = {{"name", progression.name}, {"blocks", progression.blocks}};
}

}  // namespace plenora
