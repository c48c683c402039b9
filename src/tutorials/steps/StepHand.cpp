/*
 * Owns the link between a step and its hand, passing the hand's events on to the step's hooks.
 * Create clears the released mark; Release sets it, after which the next hidden event destroys the
 * hand instead of reaching onHidden.
 */
#include "tutorials/steps/StepHand.h"

#include "engine/core/Engine.h"
#include "tutorials/steps/TutorialObjects.h"

namespace plenora {

bool StepHand::Create() {
  DestroyHand();
  released = false;
  TutorialHand* made = TutorialObjects::CreateHand();
  if (!made) return false;
  hand = made;
  made->OnShown.AddListener(this, &StepHand::HandShown);
  made->OnHidden.AddListener(this, &StepHand::HandHidden);
  made->OnTargetReached.AddListener(this, &StepHand::HandTargetReached);
  return true;
}

// A null target still shows the hand, wherever it currently is.
void StepHand::ShowOn(engine::Node* target) {
  if (!Get() && !Create()) return;
  if (target) Get()->PlaceOn(*target);
  Get()->Show();
}

void StepHand::Release() {
  released = true;
  TutorialHand* h = Get();
  if (!h) return;
  if (h->State() == HandState::Hidden) {
    DestroyHand();
  } else {
    h->Hide();
  }
}

void StepHand::HandShown() {
  if (onShown) onShown();
}

void StepHand::HandHidden() {
  if (released) {
    DestroyHand();
    return;
  }
  if (onHidden) onHidden();
}

void StepHand::HandTargetReached() {
  if (onTargetReached) onTargetReached();
}

// Only unhooks, so the hand cannot call a StepHand that is gone; the node itself stays.
void StepHand::Forget() {
  if (TutorialHand* h = Get()) {
    h->OnShown.RemoveListener(this, &StepHand::HandShown);
    h->OnHidden.RemoveListener(this, &StepHand::HandHidden);
    h->OnTargetReached.RemoveListener(this, &StepHand::HandTargetReached);
  }
  hand.Reset();
}

void StepHand::DestroyHand() {
  // The pointer is taken first because Forget clears the handle.
  TutorialHand* h = Get();
  Forget();
  if (h) engine::Destroy(h->GetNode());
}

}  // namespace plenora
