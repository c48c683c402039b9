/*
 * Carries a hint count before and after a change: 3 to 13 gives a delta of 10.
 */
#pragma once

namespace plenora {

struct HintsCountChangedEvent {
  int PrevHintsCount = 0;
  int CurrentHintsCount = 0;
  int DeltaCount() const { return CurrentHintsCount - PrevHintsCount; }
};

}  // namespace plenora
