#pragma once
// Gives a particle system drawn among the UI the material of the active style.
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

namespace engine {
class Particles;
}  // namespace engine

class StylesUIParticleSystemMaterialSelector : public StylesSelector<MaterialStyleData> {
 public:
  engine::Particles* targetSystem = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  bool HasTarget() override { return targetSystem != nullptr; }
  void ApplyRow(const MaterialStyleData& row) override;
};

}  // namespace plenora
