/*
 * Supplies two tweens that push values into a setter: one moves between two values, the other
 * swings around a starting value. The base class calls Begin once, which captures the start, and
 * then Render with a time inside the loop. Later loops therefore reuse the same captured start.
 */
#pragma once
// A tween of one value through a getter and a setter. The start value is read when the tween
// starts (after its delay) unless SetFrom gave one.
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace plenora::engine {

// A value type needs an overload here to work with ValueTween. The scalar ones do not clamp t, so
// an ease that goes past 1 overshoots: 10 to 20 at 1.1 gives 21.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline double TweenLerp(double a, double b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
class ValueTween : public Tween {
 public:
  // A negative or NaN duration becomes 0, and the first render then shows the end value.
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T to, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), to_(to), duration_(duration > 0 ? duration : 0) {}

  std::shared_ptr<ValueTween> SetFrom(T from) {
    from_ = from;
    // Keeps Begin from overwriting the given start with the getter's value.
    hasFrom_ = true;
    return Self<ValueTween>();
  }
  T From() const { return from_; }
  T To() const { return to_; }

 protected:
  float BaseDuration() const override { return duration_; }
  void Begin() override {
    if (!hasFrom_ && getter_) from_ = getter_();
  }
  void Render(float loopTime, bool) override {
    if (setter_) setter_(TweenLerp(from_, to_, Progress(loopTime)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T from_{};
  T to_;
  float duration_;
  bool hasFrom_ = false;
};

// A damped shake around the value the tween starts from; it ends where it began.
template <class T>
class ShakeTween : public Tween {
 public:
  // A vibrato below 1 becomes 1, so the wave makes at least one swing.
  ShakeTween(std::function<T()> getter, std::function<void(T)> setter, T strength, float duration, int vibrato)
      : getter_(std::move(getter)), setter_(std::move(setter)), strength_(strength),
        duration_(duration > 0 ? duration : 0), vibrato_(vibrato > 0 ? vibrato : 1) {}

 protected:
  float BaseDuration() const override { return duration_; }
  void Begin() override {
    if (getter_) origin_ = getter_();
  }
  void Render(float loopTime, bool) override;

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T strength_;
  T origin_{};
  float duration_;
  int vibrato_;
};

// Declared ahead of the template below, which calls it with plain numbers.
float ShakeWave(float progress, int vibrato, float phase);

// Uses the raw share of the loop, so ease and curve have no effect on a shake. At p = 1 the wave
// is 0 and the setter gets origin_ exactly, also for a zero duration.
template <class T>
void ShakeTween<T>::Render(float loopTime, bool) {
  if (!setter_) return;
  const float p = duration_ > 0 ? loopTime / duration_ : 1.0f;
  if constexpr (std::is_same_v<T, Vec2>) {
    // Different phases keep x and y from moving in step along one line.
    setter_(origin_ + Vec2{strength_.x * ShakeWave(p, vibrato_, 0.0f), strength_.y * ShakeWave(p, vibrato_, 1.3f)});
  } else {
    setter_(origin_ + strength_ * ShakeWave(p, vibrato_, 0.0f));
  }
}

}  // namespace plenora::engine
