/*
 * Drives the hand through show and hide clips and moves it over the canvas. Show and Hide set a
 * transitional state and fire a trigger; the animator's event then settles the state and notifies
 * listeners. Update gives a drag begun by Move priority over following an element, and runs it
 * once the hand is fully shown.
 */
#include "tutorials/view/TutorialHand.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace plenora {

void TutorialHand::Trigger(const char* trigger) {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (animator && animator->HasClip(trigger)) animator->SetTrigger(trigger);
}

void TutorialHand::Show() {
  if (isHiddenCompletely || state == HandState::Showing || state == HandState::Shown) return;
  state = HandState::Showing;
  Trigger("Show");
}

void TutorialHand::Hide() {
  if (isHiddenCompletely || state == HandState::Hidding || state == HandState::Hidden) return;
  state = HandState::Hidding;
  Trigger("Hide");
}

void TutorialHand::HideCompletely() {
  // Hide has to come first: once the flag is set it returns early and the clip would not be
  // triggered. No code here clears the flag.
  Hide();
  isHiddenCompletely = true;
}

void TutorialHand::Tap() {
  if (!isHiddenCompletely && state != HandState::Hidden) Trigger("Tap");
}

void TutorialHand::DoubleTap() {
  if (!isHiddenCompletely && state != HandState::Hidden) Trigger("DoubleTap");
}

void TutorialHand::ZoomIn() {
  if (!isHiddenCompletely) Trigger("ZoomIn");
}

void TutorialHand::ZoomOut() {
  if (!isHiddenCompletely) Trigger("ZoomOut");
}

void TutorialHand::Move(engine::Node& startTarget, engine::Node& endTarget) {
  movementParam = 0.0f;
  isMovementEnabled = true;
  movementStartTarget = &startTarget;
  movementEndTarget = &endTarget;
}

engine::Vec2 TutorialHand::CentreOf(const engine::Node& node) {
  const auto& t = node.Transform();
  return t.TransformPoint(t.GetRect().Center());
}

void TutorialHand::PlaceOn(const engine::Node& target) { Transform().SetWorldPosition(CentreOf(target)); }

void TutorialHand::OnAnimatorEvent(const std::string& name) {
  // The state check drops an event from a clip that has been overtaken, such as the end of the
  // show clip arriving after Hide was called.
  if (name == "Animator_OnShown" && state == HandState::Showing) {
    state = HandState::Shown;
    OnShown.Invoke();
  } else if (name == "Animator_OnHidden" && state == HandState::Hidding) {
    state = HandState::Hidden;
    OnHidden.Invoke();
  }
}

void TutorialHand::Update(float deltaTime) {
  if (state == HandState::Shown && isMovementEnabled && movementParam < 1.0f) {
    const engine::Node* from = movementStartTarget.Get();
    const engine::Node* to = movementEndTarget.Get();
    // A target that is gone ends the drag without OnTargetReached.
    if (!from || !to) {
      isMovementEnabled = false;
      return;
    }
    const engine::Vec2 a = CentreOf(*from);
    const engine::Vec2 b = CentreOf(*to);
    const float distance = (b - a).Length();
    // The parameter is a fraction of the path, so the step is divided by the distance: at speed
    // 100 over 200 units, a 0.1 second frame adds 0.05. Coinciding targets count as reached at
    // once, which avoids dividing by zero.
    movementParam = distance > 0.0f ? std::clamp(movementParam + deltaTime * movementSpeed / distance, 0.0f, 1.0f) : 1.0f;
    Transform().SetWorldPosition(a + (b - a) * movementParam);
    if (movementParam >= 1.0f) {
      // Cleared before the callback so that a listener can start the next Move from inside it.
      isMovementEnabled = false;
      OnTargetReached.Invoke();
    }
    return;
  }
  if (const engine::Node* follow = followTransform.Get()) PlaceOn(*follow);
}

}  // namespace plenora
