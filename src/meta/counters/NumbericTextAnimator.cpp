/*
 * Shows a whole number on a label, either at once or counted up frame by frame. The direct SetText
 * fixes the start of a count, the timed one stores target, delay and callback, and Update then
 * writes the rounded steps until the time is over. Disabling the component drops a running count
 * together with its callback.
 */
#include "meta/counters/NumbericTextAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace plenora {

void NumbericTextAnimator::Awake() {
  if (!text) text = GetComponent<engine::Text>();
}

engine::Text* NumbericTextAnimator::Label() {
  if (!text) text = GetComponent<engine::Text>();
  return text;
}

engine::Node* NumbericTextAnimator::BounceNode() {
  if (bounceTarget) return bounceTarget;
  return Label() ? Label()->GetNode() : GetNode();
}

void NumbericTextAnimator::SetTextLabel(int value, bool animated) {
  if (auto* label = Label()) label->SetText(std::to_string(value));
  if (!animated || !Label()) return;
  engine::Node& node = *Label()->GetNode();
  // An earlier pulse on this node must go first, or two sequences would drive its scale at once.
  engine::Tweens::Kill(&node);
  auto sequence = engine::Tweens::CreateSequence();
  sequence->SetOwner(&node)->SetLink(node);
  sequence->Append(engine::Tweens::Scale(node, {1.2f, 1.2f}, 0.2f)->SetEase(engine::Ease::Linear));
  sequence->Append(engine::Tweens::Scale(node, {1.0f, 1.0f}, 0.2f)->SetEase(engine::Ease::Linear));
}

void NumbericTextAnimator::SetText(int value, bool animated) {
  value_ = value;
  SetTextLabel(value, animated);
}

void NumbericTextAnimator::SetText(int value, float duration, float delay, std::function<void()> onCompleted) {
  if (counting_) {
    // The interrupted count ends on its target, but its callback is dropped without being called.
    SetTextLabel(target_, false);
    counting_ = false;
    onCompleted_ = nullptr;
  }
  target_ = value;
  if (!GetNode() || !GetNode()->ActiveInHierarchy()) return;
  counting_ = true;
  delayLeft_ = delay;
  elapsed_ = 0.0f;
  duration_ = duration;
  onCompleted_ = std::move(onCompleted);
  PlayAnimation();
}

void NumbericTextAnimator::Update(float deltaTime) {
  if (!counting_) return;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= deltaTime;
    return;
  }
  elapsed_ += deltaTime;
  if (elapsed_ <= duration_) {
    const float t = duration_ > 0.0f ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    // From 10 to 20 with half the duration gone this shows floor(10 + 10 x 0.5) = 15.
    SetTextLabel(static_cast<int>(std::floor(static_cast<float>(value_) + static_cast<float>(target_ - value_) * t)), false);
    return;
  }
  counting_ = false;
  SetTextLabel(target_, false);
  // Moved out and cleared before the call, so a callback that starts the next count keeps the one
  // it sets.
  auto done = std::move(onCompleted_);
  onCompleted_ = nullptr;
  if (done) done();
}

void NumbericTextAnimator::PlayAnimation() {
  engine::Node* node = BounceNode();
  if (!node) return;
  engine::Tweens::Scale(*node, {bounceInScale, bounceInScale}, durationBounceIn)->SetCurve(bounceInCurve)->SetOwner(this);
}

void NumbericTextAnimator::OnDisable() {
  counting_ = false;
  onCompleted_ = nullptr;
}

void NumbericTextAnimator::OnDestroy() { engine::Tweens::Kill(this); }

}  // namespace plenora
