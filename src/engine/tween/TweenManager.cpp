/*
 * Holds the playing tweens in one list and moves each forward once per Update. A new tween is
 * first shown at time 0 and advances from the next Update on. Killed and nested tweens are only
 * skipped while the list is walked and are removed at the end, so indexes stay valid while
 * callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace plenora::engine {

TweenManager& TweenManager::Main() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Add(TweenPtr tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDeltaTime, float unscaledDeltaTime) {
  // Index loop: callbacks may add tweens, which then start in this same step.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // A copy, because a callback that adds a tween may reallocate the list.
    TweenPtr tween = tweens_[i];
    if (tween->killed_ || tween->nested_ || !tween->playing_) continue;
    try {
      if (tween->fresh_) {
        tween->fresh_ = false;
        tween->Seek(0.0, true);
      } else {
        tween->Advance(tween->unscaled_ ? unscaledDeltaTime : scaledDeltaTime);
      }
      if (tween->complete_ && !tween->killed_) tween->Kill(false);
    } catch (const std::exception& e) {
      Log::Error(std::string("Tween failed and was killed: ") + e.what());
      // Set directly, so OnKill does not run for a tween that threw.
      tween->killed_ = true;
    }
  }
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->nested_; });
}

int TweenManager::KillByOwner(const void* owner, bool complete) {
  if (!owner) return 0;
  // Collected first, since callbacks run by Kill may change tweens_. The result counts these
  // matches, even if one callback kills another match.
  std::vector<TweenPtr> matching;
  for (const auto& t : tweens_) {
    if (t->owner_ == owner && !t->killed_ && !t->nested_) matching.push_back(t);
  }
  for (auto& t : matching) t->Kill(complete);
  return static_cast<int>(matching.size());
}

bool TweenManager::IsTweening(const void* owner) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const TweenPtr& t) { return owner && t->owner_ == owner && !t->killed_ && !t->nested_; });
}

void TweenManager::KillAll(bool complete) {
  // Walks a copy for the same reason; tweens added by callbacks meanwhile are not killed.
  auto all = tweens_;
  for (auto& t : all) {
    if (!t->nested_) t->Kill(complete);
  }
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->killed_ && !t->nested_; }));
}

}  // namespace plenora::engine
