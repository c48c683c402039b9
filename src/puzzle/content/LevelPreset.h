#pragma once
// A level of the build (assets/levels/<id>/level.json): its name, id, text hint and the
// addresses of its picture, icon and optional model of the finished picture.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/assets/AssetHandle.h"

namespace plenora {

namespace engine {
class AssetLoader;
}

struct LevelPreset {
  std::string displayedName;
  std::string id;
  std::string hintText;
  std::string puzzleReference;  // address of the PuzzlePreset file
  std::string iconReference;    // address of a PNG
  std::string modelReference;   // address of the finished picture's model; usually empty
  bool isRealistic = false;

  const std::string& Name() const { return displayedName; }
  const std::string& ID() const { return id; }
  const std::string& HintText() const { return hintText; }
  const std::string& PuzzleReference() const { return puzzleReference; }
  bool IsRealistic() const { return isRealistic; }
  // The player finished this level (false before the save file is loaded).
  bool IsComplete() const;
  bool ContainsIcon() const { return !iconReference.empty(); }
  bool ContainsModel() const { return !modelReference.empty(); }

  // Each starts a load by address; the caller owns the handle and releases it.
  // The picture comes as JSON text for PuzzlePresetReader, icon and model as bytes.
  engine::AssetHandle<std::string> LoadPuzzle(engine::AssetLoader& assets) const;
  engine::AssetHandle<std::vector<std::uint8_t>> LoadIcon(engine::AssetLoader& assets) const;
  engine::AssetHandle<std::vector<std::uint8_t>> LoadModel(engine::AssetLoader& assets) const;
};

// "id" is required: a level without an id cannot be looked up.
void from_json(const nlohmann::json& json, LevelPreset& preset);

}  // namespace plenora
