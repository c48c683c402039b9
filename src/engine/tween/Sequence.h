#pragma once
// A sequence plays tweens and callbacks on one timeline:
//   Tweens::CreateSequence()->Append(a)->Join(b)->AppendInterval(0.2f)->Append(c)->AppendCallback(done);
// Append puts a tween after everything so far, Join starts it with the last appended or joined
// one, Insert places it at a time. Tweens given to a sequence belong to it (the manager no longer
// plays them); an endless child counts as one loop. Callbacks fire when the timeline passes them
// going forward. The sequence's own ease, delay and loops apply to the whole timeline (its ease is
// Linear unless set).
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace plenora::engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
 public:
  Sequence();
  SequencePtr Append(TweenPtr tween);
  SequencePtr Join(TweenPtr tween);
  SequencePtr Insert(float at, TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr AppendCallback(std::function<void()> callback);
  SequencePtr InsertCallback(float at, std::function<void()> callback);

 protected:
  float BaseDuration() const override { return duration_; }
  void Render(float loopTime, bool withCallbacks) override;
  void OnLoopStart() override { cursor_ = -1.0f; }

 private:
  struct Item {
    float at;
    TweenPtr tween;
  };
  struct Cue {
    float at;
    std::function<void()> callback;
  };
  void Place(float at, TweenPtr tween);

  std::vector<Item> items_;
  std::vector<Cue> cues_;
  float duration_ = 0.0f;
  float lastStart_ = 0.0f;
  float cursor_ = -1.0f;  // timeline position last shown; below 0 before the first
};

}  // namespace plenora::engine
