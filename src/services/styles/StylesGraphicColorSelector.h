#pragma once
// Gives any drawn element the colour of the active style.
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

namespace engine {
class Graphic;
}  // namespace engine

class StylesGraphicColorSelector : public StylesSelector<ColorStyleData> {
 public:
  engine::Graphic* targetGraphic = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  bool HasTarget() override { return targetGraphic != nullptr; }
  void ApplyRow(const ColorStyleData& row) override;
};

}  // namespace plenora
