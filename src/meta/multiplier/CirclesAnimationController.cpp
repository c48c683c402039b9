/*
 * Plays one flash at a given point: PlayOneShot places the node and re-activates it, OnEnable
 * fires the trigger, and the end event runs the callback and switches the node off.
 */
#include "meta/multiplier/CirclesAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"

namespace plenora {

void CirclesAnimationController::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!rectTransform) rectTransform = GetNode();
}

void CirclesAnimationController::OnEnable() {
  if (!isPlaying) return;
  if (animator && animator->HasClip(kTrigger)) {
    animator->SetTrigger(kTrigger);
  } else {
    OnAnimationCompleted();  // no flash to wait for
  }
}

void CirclesAnimationController::PlayOneShot(engine::Vec2 position, std::function<void()> onCompleted) {
  if (isPlaying) return;
  engine::Node* target = rectTransform ? rectTransform : GetNode();
  target->Transform().SetWorldPosition(position);
  this->onCompleted = std::move(onCompleted);
  // Set before the activation below, since OnEnable does nothing while this is false.
  isPlaying = true;
  if (GetNode()->ActiveSelf()) GetNode()->SetActive(false);  // re-activating starts the flash
  GetNode()->SetActive(true);
}

void CirclesAnimationController::OnAnimatorEvent(const std::string& name) {
  if (name == kEndEvent) OnAnimationCompleted();
}

void CirclesAnimationController::OnAnimationCompleted() {
  isPlaying = false;
  // Emptied before the call, so one flash calls back once.
  auto callback = std::move(onCompleted);
  onCompleted = nullptr;
  if (callback) callback();
  GetNode()->SetActive(false);
  if (animator) animator->Stop();
}

}  // namespace plenora
