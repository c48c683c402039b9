/*
 * Turns an elapsed time into a rendered state and decides when callbacks fire. Advance, Seek and
 * Complete all lead to SeekTo, which takes off the delay, runs Begin once, finds the loop and the
 * time within it, and hands that time to the subclass's Render. Callbacks can kill the tween
 * halfway through, so SeekTo looks at killed_ again before it goes on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace plenora::engine {

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  // Progress prefers a curve over the ease, so a curve left here would hide the new ease.
  curve_.reset();
  return shared_from_this();
}
TweenPtr Tween::SetCurve(AnimationCurve curve) {
  curve_ = std::move(curve);
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
  delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Any negative count means endless, and 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return shared_from_this();
}
TweenPtr Tween::SetOwner(const void* owner) {
  owner_ = owner;
  return shared_from_this();
}
TweenPtr Tween::SetLink(const Object& object) {
  link_ = object.Life();
  return shared_from_this();
}
TweenPtr Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> callback) {
  onStart_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnKill(std::function<void()> callback) {
  onKill_ = std::move(callback);
  return shared_from_this();
}

double Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + static_cast<double>(BaseDuration()) * loops_;
}

float Tween::Progress(float loopTime) const {
  const float d = BaseDuration();
  // A zero-length tween is at its end at once; this also avoids dividing by zero.
  if (d <= 0.0f) return 1.0f;
  const float t = std::clamp(loopTime / d, 0.0f, 1.0f);
  return curve_ ? curve_->Evaluate(t) : EaseValue(ease_, t);
}

void Tween::Seek(double elapsed, bool withCallbacks) { SeekTo(elapsed, withCallbacks, false); }

void Tween::SeekTo(double elapsed, bool withCallbacks, bool endOfLoop) {
  if (killed_) return;
  if (LinkBroken()) {
    killed_ = true;  // its target is gone: nothing of it may run any more
    return;
  }
  auto keep = shared_from_this();  // callbacks may drop the last other reference
  const double full = FullDuration();
  // A non-finite time counts as 0, even infinity, so an endless tween cannot be finished by
  // seeking to FullDuration(); Complete has its own branch for that.
  elapsed_ = std::clamp(std::isfinite(elapsed) ? elapsed : 0.0, 0.0, full);
  double pos = elapsed_ - delay_;
  if (pos < 0.0) {
    if (!started_) return;
    pos = 0.0;  // rewound before its start (inside a yoyo sequence)
  }
  if (!started_) {
    started_ = true;
    Begin();
    if (onStart_) onStart_();
    if (killed_) return;
  }

  const float d = BaseDuration();
  int loop = 0;
  float t = 0.0f;
  // Without a length there is nothing to divide, so go straight to the last loop (loop 0 when
  // endless).
  if (d <= 0.0f) {
    loop = std::max(loops_, 1) - 1;
  } else if (loops_ > 0 && pos >= static_cast<double>(d) * loops_) {
    loop = loops_ - 1;
    t = d;
  } else if (endOfLoop && pos > 0.0) {
    // With d = 2 and pos = 4 this shows loop 1 at t = 2; the branch below would show loop 2 at t =
    // 0.
    loop = static_cast<int>(std::ceil(pos / d)) - 1;
    t = d;
  } else {
    // With d = 2 and pos = 2.5 this gives loop 1 and t = 0.5; under Yoyo that loop runs backward,
    // so Render gets 1.5.
    loop = static_cast<int>(std::floor(pos / d));
    t = static_cast<float>(pos - static_cast<double>(loop) * d);
  }
  const bool yoyo = loopType_ == LoopType::Yoyo;
  if (lastLoop_ >= 0 && loop > lastLoop_) {
    // Finish the loop that was left, so a sequence's last callbacks and children still happen.
    const bool lastBackward = yoyo && lastLoop_ % 2 == 1;
    Render(lastBackward ? 0.0f : d, withCallbacks);
    if (killed_) return;
    OnLoopStart();
  }
  lastLoop_ = loop;
  const bool backward = yoyo && loop % 2 == 1;
  Render(backward ? d - t : t, withCallbacks);
  if (killed_) return;
  if (onUpdate_) onUpdate_();
  if (killed_) return;

  const bool done = loops_ > 0 && elapsed_ >= full;
  if (done && !complete_) {
    complete_ = true;
    if (onComplete_) onComplete_();
  } else if (!done) {
    // Seeking back from the end lets OnComplete fire again on the next arrival.
    complete_ = false;
  }
}

void Tween::Complete(bool withCallbacks) {
  if (killed_) return;
  auto keep = shared_from_this();
  if (loops_ > 0) {
    Seek(FullDuration(), withCallbacks);
  } else {
    const double d = BaseDuration();
    const double pos = std::max(0.0, elapsed_ - delay_);
    // The end of the current loop: with d = 2 and pos = 2.5, (1 + 1) * 2 = 4 after the delay.
    const double end = delay_ + (d > 0 ? (std::floor(pos / d) + 1) * d : 0.0);
    SeekTo(end, withCallbacks, true);
    if (!killed_ && !complete_) {
      complete_ = true;
      if (onComplete_) onComplete_();
    }
  }
  Kill(false);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete(true);
    return;
  }
  // Set before the callback runs, so a Kill from inside it returns at once.
  killed_ = true;
  if (onKill_) {
    // The local copy keeps the function alive even if the callback releases the tween.
    auto callback = std::move(onKill_);
    onKill_ = nullptr;
    callback();
  }
}

}  // namespace plenora::engine
