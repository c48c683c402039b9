#pragma once
// Gives a particle renderer the material of the active style.
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

namespace engine {
class Particles;
}  // namespace engine

class StylesParticleSystemMaterialSelector : public StylesSelector<MaterialStyleData> {
 public:
  engine::Particles* targetRenderer = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  bool HasTarget() override { return targetRenderer != nullptr; }
  void ApplyRow(const MaterialStyleData& row) override;
};

}  // namespace plenora
