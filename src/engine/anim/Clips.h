#pragma once
// The clip kinds every animator shares. Omitted start values mean "from wherever it is now", so a
// clip that replaces a running one continues smoothly.
#include <functional>
#include <optional>

#include "engine/anim/AnimatorClip.h"
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"

namespace plenora::engine::clips {

// Grows from `from` past `peak` and settles at 1 (a button or screen appearing).
ClipTrack ScalePop(float duration, float peak = 1.1f, float from = 0.0f);
ClipTrack Scale(Vec2 to, float duration, Ease ease = Ease::OutQuad, std::optional<Vec2> from = std::nullopt);
// Anchored position.
ClipTrack Slide(Vec2 to, float duration, Ease ease = Ease::OutQuad, std::optional<Vec2> from = std::nullopt);
ClipTrack Slide(Vec2 from, Vec2 to, float duration, Ease ease = Ease::OutQuad);
// A damped shake of the anchored position that ends where it began.
ClipTrack Shake(Vec2 strength, float duration, int vibrato = 10);
// Degrees, counter-clockwise.
ClipTrack Rotate(float toDegrees, float duration, Ease ease = Ease::OutQuad, std::optional<float> from = std::nullopt);
ClipTrack Wait(float seconds);
ClipTrack Call(std::function<void(Node&)> action);

// Any value of the target node (or its components) that reads and writes through these.
template <class T>
ClipTrack Property(std::function<T(Node&)> get, std::function<void(Node&, T)> set, T to, float duration,
                   Ease ease = Ease::OutQuad, std::optional<T> from = std::nullopt) {
  return ClipTrack{[=](Node& node) -> TweenPtr {
    Node* n = &node;
    auto tween = std::make_shared<ValueTween<T>>([n, get] { return get(*n); }, [n, set](T v) { set(*n, v); }, to, duration);
    if (from) tween->SetFrom(*from);
    tween->SetEase(ease);
    tween->SetLink(node);
    return tween;
  }};
}

}  // namespace plenora::engine::clips
