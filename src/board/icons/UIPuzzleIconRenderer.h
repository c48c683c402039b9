#pragma once
// A whole puzzle picture as one flat mesh, every triangle filled: the thumbnails of the level
// map. Laid out like the board (preset points at 0.5 x min(width, height) x position, centred),
// in flat triangle colours or, for realistic pictures, showing the picture itself.
#include <memory>
#include <vector>

#include "engine/platform/assets/AssetHandle.h"
#include "engine/ui/MeshElement.h"

namespace plenora {

class PuzzlePreset;

class UIPuzzleIconRenderer : public engine::MeshElement {
 public:
  const std::shared_ptr<const plenora::PuzzlePreset>& PuzzlePreset() const { return preset; }
  // A realistic preset loads its picture; until it is there the thumbnail draws nothing, and
  // if it cannot load the triangles show their flat colours.
  void PuzzlePreset(std::shared_ptr<const plenora::PuzzlePreset> value);
  const std::shared_ptr<engine::Texture>& Texture() const { return GetTexture(); }
  void Texture(std::shared_ptr<engine::Texture> value);
  const engine::Texture* MainTexture() const override;
  bool IsEmpty() const { return preset == nullptr; }
  void Clear() { PuzzlePreset(nullptr); }
  bool IsLoadingPicture() const { return pictureLoad.IsValid(); }

  void Draw(engine::UiDrawContext& context) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  void LoadPicture(const std::string& address);
  void OnPictureLoaded();
  void ReleasePictureLoad();

  std::shared_ptr<const plenora::PuzzlePreset> preset;
  engine::AssetHandle<std::vector<std::uint8_t>> pictureLoad;
  engine::Vec2 builtSize;
};

}  // namespace plenora
