/*
 * Swings an arrow back and forth and reads off the value of the cell its tip is closest to. SetUp
 * hands the values to the cells, PlayArrowAnimation starts the endless swing, and
 * BreakArrowAnimation stops it and plays the flash at the tip. The cell is worked out from current
 * world positions on each query, so it can be read during the swing as well as after it.
 */
#include "meta/multiplier/MoneyMultiplierComponent.h"

#include <limits>
#include <string>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "meta/multiplier/CirclesAnimationController.h"
#include "meta/multiplier/MoneyMultiplierCellComponent.h"

namespace plenora {

void MoneyMultiplierComponent::SetUp(const std::vector<float>& multiplyValues) {
  if (multiplyValues.size() < multipliers.size()) {
    engine::Log::Error("Multiply values index out of range; values lenght" + std::to_string(multiplyValues.size()) +
                       "; cells lenght: " + std::to_string(multipliers.size()));
  }
  for (std::size_t i = 0; i < multipliers.size() && i < multiplyValues.size(); ++i) {
    if (multipliers[i]) multipliers[i]->SetUp(multiplyValues[i]);
  }
}

void MoneyMultiplierComponent::PlayArrowAnimation() {
  if (!arrowRect) return;
  if (arrowSequence) arrowSequence->Kill();
  engine::Node* arrow = arrowRect;
  arrow->Transform().SetRotation(0.0f);
  // Four legs make one iteration, so the default 2 seconds give 0.5 seconds a leg.
  const float quarter = durationAnimationIteration * 0.25f;
  auto rotate = [arrow, quarter](float from, float to, const engine::AnimationCurve& curve) {
    auto tween = engine::Tweens::Float(from, to, quarter, [arrow](float angle) { arrow->Transform().SetRotation(angle); });
    tween->SetCurve(curve)->SetLink(*arrow);
    return tween;
  };
  arrowSequence = engine::Tweens::CreateSequence();
  // With maxAngle 60 the legs run 0 to 60, back to 0, to -60 and back to 0. Ending at the start
  // angle lets the loop repeat without a jump.
  arrowSequence->Append(rotate(0.0f, maxAngle, curveRightRot))
      ->Append(rotate(maxAngle, 0.0f, curveLeftReturnRot))
      ->Append(rotate(0.0f, -maxAngle, curveLeftRot))
      ->Append(rotate(-maxAngle, 0.0f, curveRightReturnRot));
  arrowSequence->SetLoops(-1)->SetOwner(this)->SetLink(*arrow);
}

void MoneyMultiplierComponent::BreakArrowAnimation() {
  if (arrowSequence) {
    arrowSequence->Pause();
    // The rotation is not reset here, since GetActiveCell still measures from the arrow's tip
    // after the stop.
    arrowSequence->Kill();
    arrowSequence.reset();
  }
  if (circlesAnimationController && arrowPick)
    circlesAnimationController->PlayOneShot(arrowPick->Transform().WorldPosition(), nullptr);
}

bool MoneyMultiplierComponent::IsSwinging() const { return arrowSequence && arrowSequence->IsPlaying(); }

int MoneyMultiplierComponent::GetActiveCell() const {
  if (!arrowPick) return multipliers.empty() ? -1 : 0;
  const engine::Vec2 tip = arrowPick->Transform().WorldPosition();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < multipliers.size(); ++i) {
    if (!multipliers[i]) continue;
    const float distance = engine::Vec2::Distance(multipliers[i]->GetPosition(), tip);
    // Strictly less keeps the first of two equally near cells: at distances 5, 3, 3 the result is
    // 1.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

float MoneyMultiplierComponent::GetMultiplyValue() const {
  const int cell = GetActiveCell();
  return cell < 0 ? 1.0f : multipliers[static_cast<std::size_t>(cell)]->GetMultiplyValue();
}

void MoneyMultiplierComponent::OnDestroy() {
  if (arrowSequence) arrowSequence->Kill();
  engine::Tweens::Kill(this);
}

}  // namespace plenora
