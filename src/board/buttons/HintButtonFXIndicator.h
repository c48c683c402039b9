/*
 * Holds the targets and end values of a run that begins in Show and ends in Complete, with
 * isPlaying true in between.
 */
#pragma once
// A label that fades in and flies up ("+3" when hints arrive).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace plenora {

class HintButtonFXIndicator : public engine::Component {
 public:
  engine::CanvasGroup* targetCanvasGroup = nullptr;
  engine::Node* targetRectTransform = nullptr;
  engine::Text* label = nullptr;
  float duration = 0.5f;
  // Anchored positions: the mover is put at from when a run begins and again when it ends.
  engine::Vec2 from{0, 0};
  engine::Vec2 to{0, 1};
  float alphaFrom = 0.0f;
  float alphaTo = 1.0f;
  engine::Ease positionCurve = engine::Ease::Linear;
  engine::Ease alphaCurve = engine::Ease::Linear;
  // Called when a run plays out or a new Show cuts it short, but not on destroy.
  std::vector<std::function<void()>> onAnimationCompleted;

  void Show(const std::string& value, float delay);
  bool IsPlaying() const { return isPlaying; }

 protected:
  void OnDestroy() override;

 private:
  void Play(float delay);
  void Complete();

  bool isPlaying = false;
  engine::SequencePtr running;
};

}  // namespace plenora
