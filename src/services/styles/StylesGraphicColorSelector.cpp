/*
 * Colours a graphic from the row that StylesSelector::Apply picked; Apply checks HasTarget before
 * calling ApplyRow.
 */
#include "services/styles/StylesGraphicColorSelector.h"

#include "engine/ui/Graphic.h"

namespace plenora {

void StylesGraphicColorSelector::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<engine::Graphic>();
}

void StylesGraphicColorSelector::ApplyRow(const ColorStyleData& row) { targetGraphic->SetColor(row.color); }

}  // namespace plenora
