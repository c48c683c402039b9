#pragma once
// Gives a cup of the month the colours of the active style, then redraws it.
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

class UIChallengeCup;

class StylesChallengeCupSelector : public StylesSelector<ChallengeCupStyleData> {
 public:
  UIChallengeCup* targetCup = nullptr;  // the one on the same node when not set

 protected:
  void Awake() override;
  bool HasTarget() override { return targetCup != nullptr; }
  void ApplyRow(const ChallengeCupStyleData& row) override;
};

}  // namespace plenora
