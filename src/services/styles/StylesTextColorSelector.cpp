/*
 * Colours a label from the matching row; Apply calls ApplyRow only with a label present.
 */
#include "services/styles/StylesTextColorSelector.h"

#include "engine/ui/Text.h"

namespace plenora {

void StylesTextColorSelector::Awake() {
  if (!targetLabel) targetLabel = GetComponent<engine::Text>();
}

void StylesTextColorSelector::ApplyRow(const ColorStyleData& row) { targetLabel->SetColor(row.color); }

}  // namespace plenora
