#pragma once
// Gives a tab the sprites and label colours of the active style, then redraws it.
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

class ToggleButton;

class StylesToggleButtonSelector : public StylesSelector<ToggleButtonStyleData> {
 public:
  ToggleButton* targetButton = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  bool HasTarget() override { return targetButton != nullptr; }
  void ApplyRow(const ToggleButtonStyleData& row) override;
};

}  // namespace plenora
