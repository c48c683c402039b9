#pragma once
// The step machinery. A step is a long-lived object shown again on later levels; by default it
// ends when a segment of the picture is completed. A message step adds a bubble with its text
// and counts as hidden only once the bubble has finished its hide animation.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/Cancellation.h"
#include "tutorials/steps/ITutorialStep.h"

namespace plenora {

struct PuzzleSegmentCompleteEvent;
class TutorialMessage;

class TutorialGameplayStep : public ITutorialStep {
 public:
  ~TutorialGameplayStep() override;

  TutorialStepState State() const override { return state; }
  bool TryShow() override;
  bool TryHide() override;
  engine::Task<void> WaitForHide() override;
  virtual void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& eventData);
  // Shown, and still presenting what a player takes in before going on: a bubble appearing, a
  // first demonstration.
  virtual bool IsPresenting() const { return false; }

  // Cancelled when the owner goes: waits of this step then end.
  engine::CancellationToken lifetime;

 protected:
  virtual bool IsHideComplete() const { return state == TutorialStepState::Hidden; }

  TutorialStepState state = TutorialStepState::Hidden;
};

// A sequence of steps shown one after the other while it is shown.
class TutorialComplexGameplayStep : public TutorialGameplayStep {
 public:
  explicit TutorialComplexGameplayStep(std::vector<TutorialGameplayStep*> steps) : steps(std::move(steps)) {}
  bool TryShow() override;
  bool TryHide() override;
  engine::Task<void> WaitForHide() override;
  int CurrentStep() const { return currentStep; }

 private:
  engine::Task<void> RunSequence();

  std::vector<TutorialGameplayStep*> steps;
  std::int32_t currentStep = 0;
};

class TutorialGameplayMessageStep : public TutorialGameplayStep {
 public:
  explicit TutorialGameplayMessageStep(std::string text) : text(std::move(text)) {}
  ~TutorialGameplayMessageStep() override;

  const std::string& Text() const { return text; }
  TutorialMessage* Message() const { return message.Get(); }
  bool TryShow() override;
  bool TryHide() override;
  bool IsPresenting() const override;

 protected:
  bool IsHideComplete() const override;

  bool isMessageHidden = true;

 private:
  void Message_OnShown();
  void Message_OnHidden();
  void ForgetMessage();

  std::string text;
  engine::Handle<TutorialMessage> message;
};

}  // namespace plenora
