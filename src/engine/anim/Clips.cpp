/*
 * Makes the stock tracks by pairing a node's transform getters and setters with tweens. Nothing
 * touches a node when a track is declared: each function returns a builder that holds copies of
 * its arguments and makes a new tween whenever the clip is built. Simple moves go through
 * Property, while the pop, shake, wait and call tracks assemble their own.
 */
#include "engine/anim/Clips.h"

#include "engine/tween/Sequence.h"

namespace plenora::engine::clips {
namespace {
Vec2 GetScale(Node& n) { return n.Transform().LocalScale(); }
void SetScale(Node& n, Vec2 v) { n.Transform().SetLocalScale(v); }
Vec2 GetPosition(Node& n) { return n.Transform().AnchoredPosition(); }
void SetPosition(Node& n, Vec2 v) { n.Transform().SetAnchoredPosition(v); }
float GetRotation(Node& n) { return n.Transform().Rotation(); }
void SetRotation(Node& n, float v) { n.Transform().SetRotation(v); }

// A tween with no getter or setter: it only takes up time on the timeline.
TweenPtr Idle(float seconds) { return std::make_shared<ValueTween<float>>(nullptr, nullptr, 0.0f, seconds); }
}  // namespace

// A duration of 0.5 grows to the peak in 0.3 s and settles to 1 in 0.2 s. The second tween is
// given no start value, so it carries on from the scale the first one reached.
ClipTrack ScalePop(float duration, float peak, float from) {
  return ClipTrack{[=](Node& node) -> TweenPtr {
    auto grow = Property<Vec2>(GetScale, SetScale, {peak, peak}, duration * 0.6f, Ease::OutQuad, Vec2{from, from});
    auto settle = Property<Vec2>(GetScale, SetScale, {1, 1}, duration * 0.4f, Ease::InOutQuad);
    auto pop = std::make_shared<Sequence>();
    pop->Append(grow.build(node))->Append(settle.build(node));
    return pop;
  }};
}

ClipTrack Scale(Vec2 to, float duration, Ease ease, std::optional<Vec2> from) {
  return Property<Vec2>(GetScale, SetScale, to, duration, ease, from);
}

ClipTrack Slide(Vec2 to, float duration, Ease ease, std::optional<Vec2> from) {
  return Property<Vec2>(GetPosition, SetPosition, to, duration, ease, from);
}

// Fixes the start, so every play begins at `from` instead of the node's current position.
ClipTrack Slide(Vec2 from, Vec2 to, float duration, Ease ease) { return Slide(to, duration, ease, std::optional<Vec2>(from)); }

ClipTrack Shake(Vec2 strength, float duration, int vibrato) {
  return ClipTrack{[=](Node& node) -> TweenPtr {
    Node* n = &node;
    auto tween = std::make_shared<ShakeTween<Vec2>>([n] { return GetPosition(*n); }, [n](Vec2 v) { SetPosition(*n, v); },
                                                    strength, duration, vibrato);
    // The getter and setter hold a raw node pointer, so the tween is linked to that node's
    // lifetime.
    tween->SetLink(node);
    return tween;
  }};
}

ClipTrack Rotate(float toDegrees, float duration, Ease ease, std::optional<float> from) {
  return Property<float>(GetRotation, SetRotation, toDegrees, duration, ease, from);
}

ClipTrack Wait(float seconds) {
  return ClipTrack{[=](Node&) { return Idle(seconds); }};
}

ClipTrack Call(std::function<void(Node&)> action) {
  return ClipTrack{[action](Node& node) -> TweenPtr {
    Node* n = &node;
    auto tween = Idle(0.0f);
    tween->SetLink(node);
    // Run from the tween's start, not from the builder, so the action happens when the timeline
    // reaches this track.
    tween->OnStart([action, n] { action(*n); });  // once per play of the clip
    return tween;
  }};
}

}  // namespace plenora::engine::clips
