#pragma once
// The arrow that swings over a row of multiplier cells; the cell nearest its tip is the one the
// player gets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace plenora {

namespace engine {
class Node;
}

class CirclesAnimationController;
class MoneyMultiplierCellComponent;

class MoneyMultiplierComponent : public engine::Component {
 public:
  std::vector<MoneyMultiplierCellComponent*> multipliers;
  engine::Node* arrowRect = nullptr;  // turns about its pivot
  engine::Node* arrowPick = nullptr;  // a point at the arrow's tip
  engine::AnimationCurve curveRightRot = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve curveLeftReturnRot = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve curveLeftRot = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve curveRightReturnRot = engine::AnimationCurve::Linear(0, 0, 1, 1);
  CirclesAnimationController* circlesAnimationController = nullptr;
  float durationAnimationIteration = 2.0f;  // one full swing, right and left
  float maxAngle = 60.0f;
  engine::SequencePtr arrowSequence;

  // Cell i shows values[i]; with fewer values than cells the rest keep theirs (logged).
  void SetUp(const std::vector<float>& multiplyValues);
  void PlayArrowAnimation();
  void BreakArrowAnimation();
  // The cell nearest the arrow's tip; the lowest index on a tie, -1 without cells.
  int GetActiveCell() const;
  // The active cell's value; 1 without cells.
  float GetMultiplyValue() const;
  bool IsSwinging() const;

 protected:
  void OnDestroy() override;
};

}  // namespace plenora
