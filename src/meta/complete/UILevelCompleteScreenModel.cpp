/*
 * Turns a flat picture by scaling its width and reports the end of its intro, whether that comes
 * from the animator's event or at once because there is no clip.
 */
#include "meta/complete/UILevelCompleteScreenModel.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"

namespace plenora {

void UILevelCompleteScreenModel::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UILevelCompleteScreenModel::Yaw(float degrees) {
  // fmod keeps the sign: 450 becomes 90 and -10 stays -10.
  yaw_ = std::fmod(degrees, 360.0f);
  // At 60 degrees the width is half; past 90 it goes negative, which mirrors the card.
  const float turn = std::cos(yaw_ * std::numbers::pi_v<float> / 180.0f);
  const engine::Vec2 scale = Transform().LocalScale();
  Transform().SetLocalScale({turn, scale.y});
}

void UILevelCompleteScreenModel::PlayAnimation() {
  if (animator && animator->HasClip("Intro")) {
    animator->SetTrigger("Intro");
    return;
  }
  StopAnimation();
}

void UILevelCompleteScreenModel::StopAnimation() {
  if (animator) animator->SetEnabled(false);
  if (OnAnimationCompleted) OnAnimationCompleted();
}

void UILevelCompleteScreenModel::OnAnimatorEvent(const std::string& name) {
  if (name == "Animator_OnIntroEnded") StopAnimation();
}

}  // namespace plenora
