#pragma once
// Plays every top-level tween, once per frame in the "tweens and animators" step. Tweens made
// during that step start in it (at time 0). Main thread only.
#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

namespace plenora::engine {

class TweenManager {
 public:
  static TweenManager& Main();

  void Add(TweenPtr tween);
  void Update(float scaledDeltaTime, float unscaledDeltaTime);
  // Kills (or completes) the tweens of `owner`; answers how many.
  int KillByOwner(const void* owner, bool complete = false);
  bool IsTweening(const void* owner) const;
  void KillAll(bool complete = false);
  // Drops every tween without callbacks (the engine ending).
  void Clear() { tweens_.clear(); }
  std::size_t ActiveCount() const;

 private:
  std::vector<TweenPtr> tweens_;
};

}  // namespace plenora::engine
