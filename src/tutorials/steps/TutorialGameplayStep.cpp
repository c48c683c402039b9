/*
 * Keeps the shown or hidden state of steps and ties it to puzzle events. TryShow and TryHide
 * change the state once and return false on a repeat, which derived steps use as their guard.
 * WaitForHide polls IsHideComplete, so a message step can hold the wait until its bubble is gone.
 * A sequence is built on that wait, starting a step after the previous one has finished hiding.
 */
#include "tutorials/steps/TutorialGameplayStep.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/task/FireAndForget.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "puzzle/model/PuzzleEvents.h"
#include "tutorials/steps/TutorialObjects.h"
#include "tutorials/view/TutorialMessage.h"

namespace plenora {

TutorialGameplayStep::~TutorialGameplayStep() {
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialGameplayStep::Puzzle_OnSegmentComplete);
}

bool TutorialGameplayStep::TryShow() {
  if (state == TutorialStepState::Shown) return false;
  state = TutorialStepState::Shown;
  if (auto* bus = Director::EventBus())
    EventBusExtension::SubscribeAssignable(*bus, this, &TutorialGameplayStep::Puzzle_OnSegmentComplete);
  return true;
}

bool TutorialGameplayStep::TryHide() {
  if (state == TutorialStepState::Hidden) return false;
  state = TutorialStepState::Hidden;
  if (auto* bus = Director::EventBus())
    EventBusExtension::UnsubscribeAssignable(*bus, this, &TutorialGameplayStep::Puzzle_OnSegmentComplete);
  return true;
}

// The predicate holds a raw pointer to this step, so the owner must cancel `lifetime` when the
// step goes.
engine::Task<void> TutorialGameplayStep::WaitForHide() {
  std::function<bool()> hidden = [this] { return IsHideComplete(); };
  co_await engine::WaitUntil(std::move(hidden), lifetime);
}

void TutorialGameplayStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent&) { TryHide(); }

// --- a sequence ---

bool TutorialComplexGameplayStep::TryShow() {
  if (!TutorialGameplayStep::TryShow()) return false;
  engine::FireAndForget(RunSequence(), "tutorial sequence");
  return true;
}

// The state is checked again after each wait, so hiding the sequence during step 0 keeps step 1
// from starting.
engine::Task<void> TutorialComplexGameplayStep::RunSequence() {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(steps.size()) && state == TutorialStepState::Shown; ++i) {
    currentStep = i;
    steps[static_cast<size_t>(i)]->TryShow();
    co_await steps[static_cast<size_t>(i)]->WaitForHide();
  }
}

// The base call marks the sequence hidden before the current step is told to hide. RunSequence
// then finds it hidden when its wait ends.
bool TutorialComplexGameplayStep::TryHide() {
  if (!TutorialGameplayStep::TryHide()) return false;
  if (currentStep < static_cast<std::int32_t>(steps.size())) steps[static_cast<size_t>(currentStep)]->TryHide();
  return true;
}

engine::Task<void> TutorialComplexGameplayStep::WaitForHide() {
  // An empty sequence has no step to index, so it waits on its own state.
  if (steps.empty()) return TutorialGameplayStep::WaitForHide();
  return steps[static_cast<size_t>(currentStep)]->WaitForHide();
}

// --- a step with a bubble ---

TutorialGameplayMessageStep::~TutorialGameplayMessageStep() { ForgetMessage(); }

bool TutorialGameplayMessageStep::TryShow() {
  if (!TutorialGameplayStep::TryShow()) return false;
  if (TutorialMessage* old = message.Get()) {
    // The bubble of an earlier showing that had not finished hiding.
    ForgetMessage();
    engine::Destroy(old->GetNode());
  }
  if (TutorialMessage* made = TutorialObjects::CreateMessage()) {
    message = made;
    // Stays true until the bubble reports shown, which is what IsPresenting reads as "still
    // appearing".
    isMessageHidden = true;
    // Listeners are attached before Show so that no report from it is missed.
    made->OnShown.AddListener(this, &TutorialGameplayMessageStep::Message_OnShown);
    made->OnHidden.AddListener(this, &TutorialGameplayMessageStep::Message_OnHidden);
    made->Show(text);
  }
  return true;
}

bool TutorialGameplayMessageStep::TryHide() {
  if (!TutorialGameplayStep::TryHide()) return false;
  if (TutorialMessage* m = message.Get()) m->Hide();
  return true;
}

bool TutorialGameplayMessageStep::IsHideComplete() const {
  // A bubble destroyed from outside (the scene went) counts as hidden.
  return state == TutorialStepState::Hidden && (isMessageHidden || !message.IsAlive());
}

bool TutorialGameplayMessageStep::IsPresenting() const {
  return state == TutorialStepState::Shown && isMessageHidden && message.IsAlive();
}

void TutorialGameplayMessageStep::Message_OnShown() { isMessageHidden = false; }

// Unhooks and destroys the bubble, then sets the flag that lets IsHideComplete become true. The
// local pointer is needed because ForgetMessage clears the handle.
void TutorialGameplayMessageStep::Message_OnHidden() {
  TutorialMessage* m = message.Get();
  if (!m) return;
  ForgetMessage();
  engine::Destroy(m->GetNode());
  isMessageHidden = true;
}

void TutorialGameplayMessageStep::ForgetMessage() {
  if (TutorialMessage* m = message.Get()) {
    m->OnShown.RemoveListener(this, &TutorialGameplayMessageStep::Message_OnShown);
    m->OnHidden.RemoveListener(this, &TutorialGameplayMessageStep::Message_OnHidden);
  }
  message.Reset();
}

}  // namespace plenora
