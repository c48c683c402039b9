#pragma once
// The strip that announces a level's rewards: gems counting up, keys lighting, a gift bouncing,
// each fading in one after another.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

namespace plenora {

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

class KeysViewComponent;
class NumbericTextAnimator;

class RewardsViewComponent : public engine::Component {
 public:
  engine::CanvasGroup* root = nullptr;
  engine::Node* label = nullptr;  // shown for a first completion only
  NumbericTextAnimator* gemsCounter = nullptr;
  KeysViewComponent* keysViewComponent = nullptr;
  engine::Node* giftImage = nullptr;
  engine::CanvasGroup* gemsContainer = nullptr;
  engine::CanvasGroup* keysContainer = nullptr;
  engine::CanvasGroup* giftContainer = nullptr;
  float delay = 0.1f;
  float duration = 0.5f;
  float durationRewardFadeIn = 1.0f;
  float scaleBounceGift = 1.2f;
  float durationBounceGift = 0.5f;
  engine::AnimationCurve curveBounceGift = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Where the paid gems fly from.
  engine::Node* GemsRoot() const;

  void Show(int gems, int keys, bool gift, bool isWithActiveLabel);

  // The containers queued by the last Show, in the order they fade in.
  const std::vector<std::pair<engine::CanvasGroup*, std::function<void()>>>& ActiveObjectsSequence() const {
    return activeObjectsSequence_;
  }

 protected:
  void OnDestroy() override;

 private:
  void Queue(engine::CanvasGroup* container, std::function<void()> onShown);
  std::vector<std::pair<engine::CanvasGroup*, std::function<void()>>> activeObjectsSequence_;
};

}  // namespace plenora
