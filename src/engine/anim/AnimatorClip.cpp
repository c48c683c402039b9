/*
 * Stores tracks in the order they are declared and turns them into a new sequence on each Build,
 * so a clip can be played repeatedly. Add and Then differ only in a flag, which Build reads to
 * choose between the track's own time and the end of the timeline.
 */
#include "engine/anim/AnimatorClip.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace plenora::engine {

AnimatorClip& AnimatorClip::Add(ClipTrack track) {
  entries_.push_back({std::move(track), false});
  return *this;
}

AnimatorClip& AnimatorClip::Then(ClipTrack track) {
  entries_.push_back({std::move(track), true});
  return *this;
}

AnimatorClip& AnimatorClip::Loop(int loops, LoopType type) {
  loops_ = loops;
  loopType_ = type;
  return *this;
}

AnimatorClip& AnimatorClip::OnEnd(std::string eventName) {
  endEvent_ = std::move(eventName);
  return *this;
}

SequencePtr AnimatorClip::Build(Node& node) const {
  auto sequence = std::make_shared<Sequence>();
  TweenManager::Main().Add(sequence);
  for (const auto& entry : entries_) {
    Node* target = entry.track.path.empty() ? &node : node.Find(entry.track.path);
    if (!target) {
      Log::Warning("Animator clip \"" + trigger_ + "\" on " + node.Path() + ": no node at \"" + entry.track.path + "\"");
      continue;
    }
    if (!entry.track.build) continue;
    TweenPtr tween = entry.track.build(*target);
    if (!tween) continue;
    // With Adds of 0.3 s at 0 and 0.4 s at 0.1, a Then track starts at 0.5. A skipped track takes
    // up no time.
    if (entry.after) {
      sequence->Append(std::move(tween));
    } else {
      sequence->Insert(entry.track.at, std::move(tween));
    }
  }
  sequence->SetLoops(loops_, loopType_);
  return sequence;
}

}  // namespace plenora::engine
