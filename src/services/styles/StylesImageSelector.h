#pragma once
// Gives an image the sprite of the active style.
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

namespace engine {
class Image;
}  // namespace engine

class StylesImageSelector : public StylesSelector<ImageStyleData> {
 public:
  engine::Image* targetImage = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  bool HasTarget() override { return targetImage != nullptr; }
  void ApplyRow(const ImageStyleData& row) override;
};

}  // namespace plenora
