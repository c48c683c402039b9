#pragma once
// Gives a label the text colour of the active style.
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

namespace engine {
class Text;
}  // namespace engine

class StylesTextColorSelector : public StylesSelector<ColorStyleData> {
 public:
  engine::Text* targetLabel = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  bool HasTarget() override { return targetLabel != nullptr; }
  void ApplyRow(const ColorStyleData& row) override;
};

}  // namespace plenora
