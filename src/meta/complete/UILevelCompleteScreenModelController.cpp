/*
 * Places the finished picture on a model, waits for its intro and then keeps it turning until a
 * finger takes over. Setup starts the chain, and the model's completion callback unlocks dragging
 * and starts the idle turn. A drag stops that tween and writes the yaw directly; letting go starts
 * a new tween from the yaw reached.
 */
#include "meta/complete/UILevelCompleteScreenModelController.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "meta/complete/UILevelCompleteScreenModel.h"

namespace plenora {

void UILevelCompleteScreenModelController::Setup(engine::Node& picture) {
  isAnimationCompleted_ = false;
  if (image) image->SetRaycastTarget(false);
  if (!model) return;
  picture.SetParent(model->GetNode());
  engine::Handle<UILevelCompleteScreenModelController> self(this);
  // Must be set before PlayAnimation: a model without an intro clip raises it inside that call,
  // and the picture would then neither turn nor take drags.
  model->OnAnimationCompleted = [self] {
    if (auto* controller = self.Get()) controller->OnModelAnimationCompleted();
  };
  model->PlayAnimation();
}

void UILevelCompleteScreenModelController::OnModelAnimationCompleted() {
  isAnimationCompleted_ = true;
  StartIdleRotation();
  if (image) image->SetRaycastTarget(true);
}

bool UILevelCompleteScreenModelController::IsIdleRotating() const { return rotationTween_ && rotationTween_->IsActive(); }

void UILevelCompleteScreenModelController::StartIdleRotation() {
  // Two live tweens would both write the yaw, so the old one goes first.
  StopIdleRotation();
  if (!model) return;
  engine::Handle<UILevelCompleteScreenModel> target(model);
  // From 90 degrees a loop runs to 450, which the model wraps back to 90, so the repeat shows no
  // jump.
  const float from = model->Yaw();
  // Each loop is one full turn from where the hand left it.
  rotationTween_ = engine::Tweens::Float(0.0f, 360.0f, idleRotation360Duration, [target, from](float turned) {
                     if (auto* m = target.Get()) m->Yaw(from + turned);
                   })
                       ->SetEase(engine::Ease::Linear)
                       ->SetLoops(-1)
                       ->SetOwner(this)
                       ->SetLink(*model->GetNode());
}

void UILevelCompleteScreenModelController::StopIdleRotation() {
  if (rotationTween_) rotationTween_->Kill();
  rotationTween_.reset();
}

bool UILevelCompleteScreenModelController::OneTouch() {
  // A mouse drag has no touches; a second finger means a pinch, not a turn.
  return engine::Input::Current().Touches().size() <= 1;
}

void UILevelCompleteScreenModelController::OnBeginDrag(const engine::PointerEventData&) {
  if (!isAnimationCompleted_ || !OneTouch()) return;
  StopIdleRotation();
}

void UILevelCompleteScreenModelController::OnDrag(const engine::PointerEventData& data) {
  if (!isAnimationCompleted_ || !OneTouch() || !model) return;
  // With a speed of 1, dragging 30 units to the right takes a yaw of 20 to -10.
  model->Yaw(model->Yaw() - rotationSpeed * data.delta.x);
}

void UILevelCompleteScreenModelController::OnEndDrag(const engine::PointerEventData&) {
  if (!isAnimationCompleted_) return;
  StartIdleRotation();
}

void UILevelCompleteScreenModelController::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace plenora
