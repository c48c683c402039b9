/*
 * Copies the row's two colours into the cup before calling UpdateView, so the redraw, with the
 * star count unchanged, can use them.
 */
#include "meta/challenge/StylesChallengeCupSelector.h"

#include "meta/challenge/UIChallengeCups.h"

namespace plenora {

void StylesChallengeCupSelector::Awake() {
  if (!targetCup) targetCup = GetComponent<UIChallengeCup>();
}

void StylesChallengeCupSelector::ApplyRow(const ChallengeCupStyleData& row) {
  targetCup->lockedColor = row.lockedColor;
  targetCup->achivedColor = row.achivedColor;
  targetCup->UpdateView(targetCup->StarsCount());
}

}  // namespace plenora
