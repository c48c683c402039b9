#pragma once
// A clip: tracks (tweens on the animator's node or nodes below it) on one timeline, and an
// optional event delivered when it ends. Declared fluently on the animator:
//   animator->Clip("Show")
//       .Add(clips::ScalePop(0.3f))
//       .Add(clips::Slide({0, -80}, {0, 0}, 0.3f).On("Panel"))
//       .OnEnd("Animator_OnShown");
// A track kind is any function answering a ClipTrack, so other folders add their own kinds
// (fade, colour ...) by writing one: ClipTrack([](Node& n) -> TweenPtr { return <a tween on n>; }).
// Tweens made for tracks need not be started on the manager: the clip's sequence plays them.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace plenora::engine {

class Node;

struct ClipTrack {
  ClipTrack() = default;
  explicit ClipTrack(std::function<TweenPtr(Node& target)> builder) : build(std::move(builder)) {}

  // Builds the tween for `target`; called each time the clip plays, so start values are fresh.
  std::function<TweenPtr(Node& target)> build;
  std::string path;   // below the animator's node ("Panel/Icon"); empty for the node itself
  float at = 0.0f;    // start within the clip (Add); Then ignores it

  ClipTrack On(std::string childPath) const {
    ClipTrack copy = *this;
    copy.path = std::move(childPath);
    return copy;
  }
  ClipTrack At(float time) const {
    ClipTrack copy = *this;
    copy.at = time;
    return copy;
  }
};

class AnimatorClip {
 public:
  explicit AnimatorClip(std::string trigger) : trigger_(std::move(trigger)) {}

  // Starts at the track's own time (0 unless At was used).
  AnimatorClip& Add(ClipTrack track);
  // Starts after everything added so far.
  AnimatorClip& Then(ClipTrack track);
  AnimatorClip& Loop(int loops, LoopType type = LoopType::Restart);
  AnimatorClip& OnEnd(std::string eventName);

  const std::string& Trigger() const { return trigger_; }
  const std::string& EndEvent() const { return endEvent_; }
  // The clip's timeline for the animator on `node`; a track whose path is missing is skipped (logged).
  SequencePtr Build(Node& node) const;

 private:
  struct Entry {
    ClipTrack track;
    bool after;
  };
  std::string trigger_;
  std::string endEvent_;
  std::vector<Entry> entries_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
};

}  // namespace plenora::engine
