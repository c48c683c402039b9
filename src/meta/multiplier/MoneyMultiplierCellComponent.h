#pragma once
// One cell of the multiplier row: its label "x3" and the value it multiplies by.
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "meta/multiplier/ArrowRotationValue.h"

namespace plenora {

namespace engine {
class Text;
}

class MoneyMultiplierCellComponent : public engine::Component {
 public:
  engine::Text* label = nullptr;
  ArrowRotationValue rotationValue;
  float multiplyValue = 1.0f;

  void SetUp(float value);
  float GetMultiplyValue() const { return multiplyValue; }
  engine::Vec2 GetPosition() const;
  float GetRotationToCell() const { return rotationValue.GetRotation(); }
  bool IsInsideRange(float angle) const { return rotationValue.IsInsideRange(angle); }
};

}  // namespace plenora
