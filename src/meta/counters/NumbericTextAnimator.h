#pragma once
// A number label that can count up to a new value over time, with a small bounce.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

namespace plenora {

namespace engine {
class Node;
class Text;
}  // namespace engine

class NumbericTextAnimator : public engine::Component {
 public:
  engine::Text* text = nullptr;  // the Text on this node when not set
  bool isAnimated = true;
  engine::Node* bounceTarget = nullptr;  // the text's node when not set
  float bounceInScale = 1.1f;
  float durationBounceIn = 0.1f;
  engine::AnimationCurve bounceInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Shows `value` at once and remembers it as the start of later counts.
  void SetText(int value, bool animated);
  // Counts from the last value set directly to `value` over `duration` after `delay`; a count
  // already running first jumps to its target. On an inactive label only the target is kept.
  void SetText(int value, float duration, float delay, std::function<void()> onCompleted);
  void SetTextLabel(int value, bool animated);
  void PlayAnimation();

  int Value() const { return value_; }
  int Target() const { return target_; }
  bool IsCounting() const { return counting_; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Text* Label();
  engine::Node* BounceNode();
  int value_ = 0;
  int target_ = 0;
  bool counting_ = false;
  float delayLeft_ = 0.0f;
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
  std::function<void()> onCompleted_;
};

}  // namespace plenora
