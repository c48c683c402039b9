#pragma once
// The arc of arrow angles (degrees) that points at one multiplier cell.
namespace plenora {

struct ArrowRotationValue {
  float minRotation = 0.0f;
  float maxRotation = 0.0f;

  // A uniform random angle of the arc.
  float GetRotation() const;
  bool IsInsideRange(float angle) const { return minRotation <= angle && angle <= maxRotation; }
};

}  // namespace plenora
