/*
 * Lays tweens and callbacks on one timeline that grows to fit them, then shows a moment of it by
 * seeking the children to their local times. Tweens are stored in the order added, callbacks
 * sorted by time. Render compares the new position with cursor_: moving forward it visits children
 * first to last and then fires the callbacks just passed, moving backward it visits them last to
 * first and fires none of these.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace plenora::engine {

Sequence::Sequence() { ease_ = Ease::Linear; }

void Sequence::Place(float at, TweenPtr tween) {
  if (!tween) return;
  if (tween->nested_) {
    Log::Error("Sequence: a tween can belong to one sequence only");
    return;
  }
  // Done before FullDuration is read, so a negative loop count does not enter the sequence's
  // length.
  if (tween->loops_ < 0) tween->loops_ = 1;
  tween->nested_ = true;
  at = std::max(0.0f, at);
  lastStart_ = at;
  // A 3 second tween joined at 2 stretches a length of 4 to 5; one that ends earlier leaves it
  // unchanged.
  duration_ = std::max(duration_, at + static_cast<float>(tween->FullDuration()));
  items_.push_back({at, std::move(tween)});
}

SequencePtr Sequence::Append(TweenPtr tween) {
  Place(duration_, std::move(tween));
  return Self<Sequence>();
}

SequencePtr Sequence::Join(TweenPtr tween) {
  Place(lastStart_, std::move(tween));
  return Self<Sequence>();
}

SequencePtr Sequence::Insert(float at, TweenPtr tween) {
  Place(at, std::move(tween));
  return Self<Sequence>();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  if (std::isfinite(seconds) && seconds > 0) duration_ += seconds;
  return Self<Sequence>();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(duration_, std::move(callback)); }

SequencePtr Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (callback) {
    at = std::max(0.0f, at);
    // Kept in time order (ties in the order given), which is the order they fire in.
    auto place = std::upper_bound(cues_.begin(), cues_.end(), at, [](float t, const Cue& c) { return t < c.at; });
    cues_.insert(place, {at, std::move(callback)});
    duration_ = std::max(duration_, at);
  }
  return Self<Sequence>();
}

void Sequence::Render(float loopTime, bool withCallbacks) {
  const float position = duration_ > 0 ? Progress(loopTime) * duration_ : 0.0f;
  const bool forward = position >= cursor_;
  auto show = [&](Item& item) {
    Tween& t = *item.tween;
    if (t.killed_) return;
    const double local = std::clamp(static_cast<double>(position - item.at), 0.0, t.FullDuration());
    // Children already at that point stay untouched, so a finished child does not overwrite
    // the one that animates the same value after it.
    if (t.started_ && local == t.elapsed_) return;
    if (!t.started_ && position < item.at + t.delay_) return;
    t.Seek(local, withCallbacks);
  };
  if (forward) {
    for (std::size_t i = 0; i < items_.size(); ++i) show(items_[i]);
  } else {
    // Going backward, the earlier of two children that animate the same value must write last.
    for (std::size_t i = items_.size(); i-- > 0;) show(items_[i]);
  }
  const float from = cursor_;
  cursor_ = position;
  if (!forward || !withCallbacks) return;
  // A callback may release the last outside reference to this sequence, and the loop still reads
  // its members afterwards.
  auto keep = shared_from_this();
  for (std::size_t i = 0; i < cues_.size() && !killed_; ++i) {
    const Cue& cue = cues_[i];
    // The start is excluded so a callback does not fire twice: moving from 1 to 2 and then to 3
    // fires one at 2 only in the first step.
    if (cue.at > from && cue.at <= position) cue.callback();
  }
}

}  // namespace plenora::engine
