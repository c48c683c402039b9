#pragma once
// A tween changes something over time. Settings chain, each answering the tween:
//   Tweens::To<float>(get, set, 1.0f, 0.3f)->SetEase(Ease::OutBack)->SetDelay(0.1f)->OnComplete(done);
// Timing: a tween starts in the frame it is made, at time 0 (its start value shows at once), and
// advances by each later frame's delta (scaled, or unscaled if asked). The delay comes before the
// first loop only. Loops: a count, or -1 for endless; Restart jumps back, Yoyo plays back and forth.
// OnComplete fires when the last loop ends (never for endless loops unless Complete is called);
// OnKill fires once when the tween is killed, which happens right after it completes.
// A tween linked to a node ends quietly once that node is destroyed.
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace plenora::engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;
enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenPtr SetEase(Ease ease);
  // Replaces the ease: progress = curve(t) for t in [0, 1].
  TweenPtr SetCurve(AnimationCurve curve);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetOwner(const void* owner);
  // Ends the tween (without callbacks) once `object` is destroyed.
  TweenPtr SetLink(const Object& object);
  TweenPtr SetUnscaled(bool unscaled = true);
  TweenPtr OnStart(std::function<void()> callback);
  TweenPtr OnUpdate(std::function<void()> callback);
  TweenPtr OnComplete(std::function<void()> callback);
  TweenPtr OnKill(std::function<void()> callback);

  // Jumps to the end (the end of the current loop when endless), fires OnComplete, then kills.
  // `withCallbacks` also fires the callbacks of a sequence that the jump passes over.
  void Complete(bool withCallbacks = false);
  // Stops the tween where it is (or completes it first).
  void Kill(bool complete = false);
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsComplete() const { return complete_; }
  float Duration() const { return BaseDuration(); }  // one loop
  double FullDuration() const;  // delay plus every loop; infinity when endless
  double Elapsed() const { return elapsed_; }
  int Loops() const { return loops_; }
  float Delay() const { return delay_; }
  const void* Owner() const { return owner_; }
  bool IsUnscaled() const { return unscaled_; }
  bool IsNested() const { return nested_; }

  // Driving: the manager advances top-level tweens; a sequence seeks its children.
  void Advance(double dt) { Seek(elapsed_ + dt, true); }
  void Seek(double elapsed, bool withCallbacks);

 protected:
  Tween() = default;
  virtual float BaseDuration() const = 0;
  // The first time the tween gets past its delay: capture start values here.
  virtual void Begin() {}
  // Shows the state at `loopTime` in [0, Duration()] of one loop.
  virtual void Render(float loopTime, bool withCallbacks) = 0;
  virtual void OnLoopStart() {}
  // Eased progress for a time within one loop (1 for a zero-length tween).
  float Progress(float loopTime) const;
  template <class T>
  std::shared_ptr<T> Self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 private:
  friend class Sequence;
  friend class TweenManager;
  bool LinkBroken() const { return link_ && !link_->alive; }
  // `endOfLoop`: a time on a loop boundary shows the end of the loop before it, not the next start.
  void SeekTo(double elapsed, bool withCallbacks, bool endOfLoop);

  Ease ease_ = Ease::OutQuad;
  std::optional<AnimationCurve> curve_;
  float delay_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  const void* owner_ = nullptr;
  std::shared_ptr<const ObjectLife> link_;
  bool unscaled_ = false;
  std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;

  double elapsed_ = 0.0;
  int lastLoop_ = -1;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool playing_ = true;
  bool nested_ = false;
  bool fresh_ = true;  // not yet seen by the manager
};

}  // namespace plenora::engine
