#pragma once
// The hand a step shows: made from the hand template under the gameplay overlay when the step
// shows, and destroyed once it reports hidden after the step has ended (at once when it
// already is hidden). The owning step hears the hand's callbacks through the three hooks.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "tutorials/view/TutorialHand.h"

namespace plenora {

class StepHand {
 public:
  std::function<void()> onShown;
  std::function<void()> onHidden;
  std::function<void()> onTargetReached;

  ~StepHand() { Forget(); }

  // A fresh hand (an older one is destroyed); false when no hand could be made.
  bool Create();
  TutorialHand* Get() const { return hand.Get(); }
  // Creates the hand when there is none, puts it on `target` and shows it.
  void ShowOn(engine::Node* target);
  void Hide() {
    if (auto* h = Get()) h->Hide();
  }
  // The step has ended: the hand goes once it is hidden.
  void Release();
  bool IsReleased() const { return released; }

 private:
  void HandShown();
  void HandHidden();
  void HandTargetReached();
  void Forget();
  void DestroyHand();

  engine::Handle<TutorialHand> hand;
  bool released = false;
};

}  // namespace plenora
