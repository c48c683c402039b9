#pragma once
// On the game bus, once per press of the level-complete screen's next button, before anything
// else of the press happens.
#include "puzzle/content/LevelPreset.h"

namespace plenora {

struct LevelCompleteNextButtonClickedEvent {
  LevelPreset Level;
};

}  // namespace plenora
