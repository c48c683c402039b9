/*
 * Fills a level from its JSON file, starts the loads of the assets it names and asks the player's
 * inventory whether it is finished. The preset holds only addresses; loaded data lives in the
 * handles given to the caller.
 */
#include "puzzle/content/LevelPreset.h"

#include "engine/platform/assets/AssetLoader.h"
#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "puzzle/content/JsonFields.h"

namespace plenora {

bool LevelPreset::IsComplete() const {
  const plenora::Inventory* inventory = Director::Inventory();
  return inventory != nullptr && inventory->IsLevelComplete(id);
}

engine::AssetHandle<std::string> LevelPreset::LoadPuzzle(engine::AssetLoader& assets) const {
  return assets.LoadTextAsync(puzzleReference);
}

engine::AssetHandle<std::vector<std::uint8_t>> LevelPreset::LoadIcon(engine::AssetLoader& assets) const {
  return assets.LoadBytesAsync(iconReference);
}

engine::AssetHandle<std::vector<std::uint8_t>> LevelPreset::LoadModel(engine::AssetLoader& assets) const {
  // An empty address is not checked here; PuzzleResourcesManager asks ContainsModel first.
  return assets.LoadBytesAsync(modelReference);
}

void from_json(const nlohmann::json& json, LevelPreset& preset) {
  content_json::RequireObject(json, "level");
  // at() throws when the id is missing, and ContentSettings catches that and drops the level. The
  // fields below keep their defaults instead.
  json.at("id").get_to(preset.id);
  content_json::ReadOptional(json, "displayedName", preset.displayedName);
  content_json::ReadOptional(json, "hintText", preset.hintText);
  content_json::ReadOptional(json, "puzzleReference", preset.puzzleReference);
  content_json::ReadOptional(json, "iconReference", preset.iconReference);
  content_json::ReadOptional(json, "modelReference", preset.modelReference);
  content_json::ReadOptional(json, "isRealistic", preset.isRealistic);
}

}  // namespace plenora
