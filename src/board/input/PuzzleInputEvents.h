#pragma once
#include "board/input/PuzzleInputState.h"

namespace plenora {

struct PuzzleInputStateChangedEvent {
  PuzzleInputStateChangedEvent(PuzzleInputState prevState, PuzzleInputState newState)
      : PrevState(prevState), NewState(newState) {}
  PuzzleInputState PrevState;
  PuzzleInputState NewState;
};

// A change of zoom that a pinch applied or a zoom button asked for.
struct PuzzleZoomAppliedEvent {
  explicit PuzzleZoomAppliedEvent(float delta) : Delta(delta) {}
  float Delta;
};

}  // namespace plenora
