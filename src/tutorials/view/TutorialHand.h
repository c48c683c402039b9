#pragma once
// The pointing hand of the tutorials. Its states follow the ends of its show and hide clips
// ("Animator_OnShown", "Animator_OnHidden"); it can demonstrate a drag between two elements at
// `movementSpeed` canvas units a second, or stay on an element that it follows.
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiAction.h"

namespace plenora {

enum class HandState { Hidding = 0, Hidden = 1, Showing = 2, Shown = 3 };

class TutorialHand : public engine::Component, public engine::IAnimatorEventListener {
 public:
  float movementSpeed = 1.0f;
  engine::UiAction OnShown;
  engine::UiAction OnHidden;
  engine::UiAction OnTargetReached;

  HandState State() const { return state; }
  engine::Node* FollowTransform() const { return followTransform.Get(); }
  void FollowTransform(engine::Node* target) { followTransform = target; }
  bool IsMovementEnabled() const { return isMovementEnabled; }
  float MovementParam() const { return movementParam; }

  void Show();
  void Hide();
  void HideCompletely();
  void Tap();
  void DoubleTap();
  void ZoomIn();
  void ZoomOut();
  void Move(engine::Node& startTarget, engine::Node& endTarget);
  // Puts the fingertip on the centre of `target`.
  void PlaceOn(const engine::Node& target);

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  void Update(float deltaTime) override;

 private:
  void Trigger(const char* trigger);
  static engine::Vec2 CentreOf(const engine::Node& node);

  engine::Animator* animator = nullptr;
  engine::Handle<engine::Node> movementStartTarget;
  engine::Handle<engine::Node> movementEndTarget;
  engine::Handle<engine::Node> followTransform;
  float movementParam = 0.0f;
  bool isMovementEnabled = false;
  bool isHiddenCompletely = false;
  HandState state = HandState::Hidden;
};

}  // namespace plenora
