#pragma once
// Loads what one level needs for play (its picture and, when it has one, the model of the
// finished picture) and keeps the load handles until Dispose. One per puzzle controller.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/assets/AssetHandle.h"
#include "engine/platform/assets/AsyncOperationStatus.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "puzzle/content/LevelPreset.h"
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora {

namespace engine {
class AssetLoader;
}

using LoadStatus = engine::AsyncOperationStatus;

class PuzzleResourcesManager {
 public:
  explicit PuzzleResourcesManager(engine::AssetLoader& assets) : assets_(assets) {}
  ~PuzzleResourcesManager() { Dispose(); }
  PuzzleResourcesManager(const PuzzleResourcesManager&) = delete;
  PuzzleResourcesManager& operator=(const PuzzleResourcesManager&) = delete;

  // Succeeded once the picture has loaded and passed validation and the model (if any) has
  // loaded. The picture is read from its compact form (preset.bin beside preset.json) when that
  // is there; a bad one is logged and the JSON read instead. A picture that does not load, parse
  // or validate answers Failed with a logged reason naming its file; a failed model releases
  // everything. The manager must outlive the task.
  engine::Task<LoadStatus> LoadAllResources(const LevelPreset& levelPreset);

  // The loaded picture, or nothing.
  const PuzzlePreset* Puzzle() const { return puzzle_ ? &*puzzle_ : nullptr; }
  // The loaded model's bytes, or nothing.
  const std::vector<std::uint8_t>* Model() const;

  void Dispose();

 private:
  engine::Task<LoadStatus> LoadPuzzle(const LevelPreset& levelPreset);
  engine::Task<LoadStatus> LoadModel(const LevelPreset& levelPreset);
  engine::Task<void> ReadBinary(const std::string& address);
  engine::Task<void> ReadJson(const LevelPreset& levelPreset);

  engine::AssetLoader& assets_;
  engine::AssetHandle<std::vector<std::uint8_t>> binaryHandle_;
  engine::AssetHandle<std::string> puzzleHandle_;
  engine::AssetHandle<std::vector<std::uint8_t>> modelHandle_;
  std::optional<PuzzlePreset> puzzle_;
  // Set when the picture's read starts; complete once it has ended, well or not.
  std::optional<engine::TaskCompletionSource<void>> pictureRead_;
};

}  // namespace plenora
