/*
 * Builds ready-made tweens and registers them with the main manager. The node helpers read and
 * write the node's transform through lambdas, then pass through OnNode, which ties the tween to
 * that node. Start values are read when the tween begins, not when it is made, so a delayed Move
 * leaves from wherever the node is by then.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"

namespace plenora::engine {

// A sine that fades out linearly, 0 at both ends. The phase is multiplied by p so that the wave
// starts at 0 whatever the phase. With vibrato 10 and phase 0, p = 0.025 gives 0.975 * sin(pi / 2)
// = 0.975.
float ShakeWave(float progress, int vibrato, float phase) {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  return (1.0f - p) * std::sin(p * static_cast<float>(vibrato) * 2.0f * std::numbers::pi_v<float> + phase * p);
}

namespace {
// Returns the tween it was given, because the setters answer a plain TweenPtr and would lose the
// concrete type.
template <class T>
std::shared_ptr<T> OnNode(std::shared_ptr<T> tween, Node& node) {
  tween->SetOwner(&node);
  // The lambdas hold a reference to the node's transform; the link stops the tween before they are
  // called on a destroyed node.
  tween->SetLink(node);
  return tween;
}
}  // namespace

std::shared_ptr<ValueTween<float>> Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  auto tween = To<float>([from] { return from; }, std::move(onValue), to, duration);
  // Fixes the start now, so From() is right before the tween begins.
  tween->SetFrom(from);
  return tween;
}

SequencePtr Tweens::CreateSequence() {
  auto sequence = std::make_shared<Sequence>();
  TweenManager::Main().Add(sequence);
  return sequence;
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
  auto sequence = CreateSequence();
  // The wait is part of the timeline, so the callback sits at its end. The call has no owner
  // unless the caller sets one.
  sequence->AppendInterval(delay)->AppendCallback(std::move(callback));
  sequence->SetUnscaled(unscaled);
  return sequence;
}

std::shared_ptr<ValueTween<Vec2>> Tweens::Scale(Node& node, Vec2 to, float duration) {
  RectTransform& t = node.Transform();
  return OnNode(To<Vec2>([&t] { return t.LocalScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); }, to, duration), node);
}

std::shared_ptr<ValueTween<Vec2>> Tweens::Move(Node& node, Vec2 toAnchoredPosition, float duration) {
  RectTransform& t = node.Transform();
  return OnNode(To<Vec2>([&t] { return t.AnchoredPosition(); }, [&t](Vec2 v) { t.SetAnchoredPosition(v); },
                         toAnchoredPosition, duration),
                node);
}

std::shared_ptr<ValueTween<Vec2>> Tweens::Resize(Node& node, Vec2 toSizeDelta, float duration) {
  RectTransform& t = node.Transform();
  return OnNode(To<Vec2>([&t] { return t.SizeDelta(); }, [&t](Vec2 v) { t.SetSizeDelta(v); }, toSizeDelta, duration),
                node);
}

// Interpolates the plain number and does not look for the shorter way round: 350 to 10 turns back
// through 180.
std::shared_ptr<ValueTween<float>> Tweens::Rotate(Node& node, float toDegrees, float duration) {
  RectTransform& t = node.Transform();
  return OnNode(To<float>([&t] { return t.Rotation(); }, [&t](float v) { t.SetRotation(v); }, toDegrees, duration), node);
}

std::shared_ptr<ShakeTween<Vec2>> Tweens::ShakePosition(Node& node, Vec2 strength, float duration, int vibrato) {
  RectTransform& t = node.Transform();
  return OnNode(Shake<Vec2>([&t] { return t.AnchoredPosition(); }, [&t](Vec2 v) { t.SetAnchoredPosition(v); }, strength,
                            duration, vibrato),
                node);
}

std::shared_ptr<ShakeTween<float>> Tweens::ShakeRotation(Node& node, float degrees, float duration, int vibrato) {
  RectTransform& t = node.Transform();
  return OnNode(Shake<float>([&t] { return t.Rotation(); }, [&t](float v) { t.SetRotation(v); }, degrees, duration,
                             vibrato),
                node);
}

}  // namespace plenora::engine
