/*
 * Copies the matching row's sprites and font colours into a ToggleButton, once Apply has found a
 * target.
 */
#include "services/styles/StylesToggleButtonSelector.h"

#include "frame/ui/buttons/ToggleButton.h"

namespace plenora {

void StylesToggleButtonSelector::Awake() {
  if (!targetButton) targetButton = GetComponent<ToggleButton>();
}

void StylesToggleButtonSelector::ApplyRow(const ToggleButtonStyleData& row) { targetButton->activeSprite = row.activeSprite;
  targetButton->activeFontColor = row.activeFontColor;
  targetButton->inactiveSprite = row.inactiveSprite;
  targetButton->inactiveFontColor = row.inactiveFontColor;
  // Comes last, so that the redraw has all four new values.
  targetButton->UpdateView(); }

}  // namespace plenora
