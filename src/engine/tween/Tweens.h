#pragma once
// Making tweens. Each starts playing at once on the main tween manager.
//   Tweens::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.25f);
//   Tweens::Scale(node, {1.2f, 1.2f}, 0.2f)->SetLoops(2, LoopType::Yoyo);
//   Tweens::Kill(&node);  // every tween owned by the node
// The node shorthands are owned by the node and linked to it, so they end with it.
// The default ease is OutQuad (a sequence's is Linear).
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace plenora::engine {

class Node;

class Tweens {
 public:
  template <class T>
  static std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                           std::type_identity_t<std::function<void(T)>> setter, T to, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
    TweenManager::Main().Add(tween);
    return tween;
  }
  // A value from `from` to `to`, handed to `onValue` each frame.
  static std::shared_ptr<ValueTween<float>> Float(float from, float to, float duration, std::function<void(float)> onValue);
  template <class T>
  static std::shared_ptr<ShakeTween<T>> Shake(std::type_identity_t<std::function<T()>> getter,
                                              std::type_identity_t<std::function<void(T)>> setter, T strength,
                                              float duration, int vibrato = 10) {
    auto tween = std::make_shared<ShakeTween<T>>(std::move(getter), std::move(setter), strength, duration, vibrato);
    TweenManager::Main().Add(tween);
    return tween;
  }
  static SequencePtr CreateSequence();
  // Calls `callback` after `delay` seconds.
  static TweenPtr DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

  static int Kill(const void* owner, bool complete = false) { return TweenManager::Main().KillByOwner(owner, complete); }
  static bool IsTweening(const void* owner) { return TweenManager::Main().IsTweening(owner); }

  // Node shorthands (anchored position, size delta, local scale, rotation in degrees).
  static std::shared_ptr<ValueTween<Vec2>> Scale(Node& node, Vec2 to, float duration);
  static std::shared_ptr<ValueTween<Vec2>> Move(Node& node, Vec2 toAnchoredPosition, float duration);
  static std::shared_ptr<ValueTween<Vec2>> Resize(Node& node, Vec2 toSizeDelta, float duration);
  static std::shared_ptr<ValueTween<float>> Rotate(Node& node, float toDegrees, float duration);
  static std::shared_ptr<ShakeTween<Vec2>> ShakePosition(Node& node, Vec2 strength, float duration, int vibrato = 10);
  static std::shared_ptr<ShakeTween<float>> ShakeRotation(Node& node, float degrees, float duration, int vibrato = 10);
};

}  // namespace plenora::engine
