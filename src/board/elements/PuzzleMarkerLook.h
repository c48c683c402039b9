#pragma once
// How resting markers look: the batch draws them in these colours, and a style may change them.
#include "engine/core/Color.h"

namespace plenora {

struct PuzzleMarkerLook {
  engine::Color ring{0.2f, 0.2f, 0.25f};
  engine::Color fill = engine::Color::White();
  engine::Color label{0.18f, 0.2f, 0.25f};
  engine::Color overfullFill{1.0f, 0.85f, 0.85f};  // no lines left, or too many
  engine::Color overfullLabel{0.85f, 0.2f, 0.2f};
  float ringWidth = 3.0f;  // board units, like the marker's radius
  float fontSize = 30.0f;
  float radius = 30.0f;  // the resting marker the number is sized against

  bool operator==(const PuzzleMarkerLook&) const = default;
};

}  // namespace plenora
