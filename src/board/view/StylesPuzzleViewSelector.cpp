/*
 * Looks up the PuzzleView on its own node while none is set, and hands it each row's line colour.
 */
#include "board/view/StylesPuzzleViewSelector.h"

#include "board/view/PuzzleView.h"

namespace plenora {

bool StylesPuzzleViewSelector::HasTarget() {
  if (!target) target = GetComponent<PuzzleView>();
  return target.IsAlive();
}

void StylesPuzzleViewSelector::ApplyRow(const PuzzleViewStyleData& row) { target->LinesColor(row.linesColor); }

}  // namespace plenora
