/*
 * Puts the matching row's sprite on the image; ApplyRow needs a target, which Apply checks.
 */
#include "services/styles/StylesImageSelector.h"

#include "engine/ui/Image.h"

namespace plenora {

void StylesImageSelector::Awake() {
  if (!targetImage) targetImage = GetComponent<engine::Image>();
}

void StylesImageSelector::ApplyRow(const ImageStyleData& row) { targetImage->SetTexture(row.sprite); }

}  // namespace plenora
