#pragma once
// The tutorials of the assisting features, shown after onboarding when they are useful: undo
// and double tap after a wrong line or in a dead end, the zoom on the first large level, the
// hint button on the fourth (and, by remote switch, the fifth) level.
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "tutorials/steps/StepHand.h"
#include "tutorials/steps/TutorialGameplayStep.h"

namespace plenora {

struct HintsCountChangedEvent;
struct PuzzleConnectionRemovedEvent;
struct PuzzleUndoPerformedEvent;
struct PuzzleZoomAppliedEvent;
class PuzzleInput;
class PuzzleVertexView;

// Points at the undo button until no wrong line is left.
class TutorialGameplayUndoStep : public TutorialGameplayMessageStep {
 public:
  explicit TutorialGameplayUndoStep(std::string text);
  ~TutorialGameplayUndoStep() override;
  bool TryShow() override;
  bool TryHide() override;
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent&) override {}
  TutorialHand* Hand() const { return hand.Get(); }

 private:
  void Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent& e);
  StepHand hand;
};

// Points at the undo button and, for its first three seconds, leaves nothing else to do.
class TutorialDynamicUndoStep : public TutorialGameplayMessageStep {
 public:
  static constexpr int HardTimeMilliseconds = 3000;

  explicit TutorialDynamicUndoStep(std::string text);
  ~TutorialDynamicUndoStep() override;
  bool TryShow() override;
  bool TryHide() override;
  bool IsHardTimerComplete() const { return isHardTimerComplete; }
  TutorialHand* Hand() const { return hand.Get(); }

 private:
  engine::Task<void> RunHardTimer(std::uint64_t showing);
  void Puzzle_OnUndoPerformed(const PuzzleUndoPerformedEvent& e);
  void Release();

  StepHand hand;
  engine::Handle<PuzzleInput> blockedInput;
  bool isHardTimerComplete = true;
  // Each showing has its number, so a timer started by an earlier one does nothing.
  std::uint64_t showings = 0;
};

// A hand and a "双击" bubble on the vertex with most wrong lines, until none is left.
class TutorialDynamicDoubleTapStep : public TutorialGameplayMessageStep {
 public:
  explicit TutorialDynamicDoubleTapStep(std::string text);
  ~TutorialDynamicDoubleTapStep() override;
  bool TryShow() override;
  bool TryHide() override;
  PuzzleVertexView* TargetVertex() const { return targetVertex.Get(); }
  TutorialHand* Hand() const { return hand.Get(); }
  TutorialMessage* AdditionalMessage() const { return additionalMessage.Get(); }

 private:
  void Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent& e);
  void Follow(PuzzleVertexView* vertex);
  void AdditionalMessage_OnHidden();

  engine::Handle<PuzzleVertexView> targetVertex;
  StepHand hand;
  engine::Handle<TutorialMessage> additionalMessage;
};

// Zooms the board in to show that it can, then waits for the player to zoom.
class TutorialGameplayZoomStep : public TutorialGameplayMessageStep {
 public:
  static constexpr float InitialZoomOffset = 2.0f;

  using TutorialGameplayMessageStep::TutorialGameplayMessageStep;
  ~TutorialGameplayZoomStep() override;
  bool TryShow() override;
  bool TryHide() override;
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& eventData) override;
  // Once per level, before it is shown there.
  void Reset() { isInitialized = false; }
  bool IsInitialized() const { return isInitialized; }

 private:
  engine::Task<void> ShowZoomButton();
  void Puzzle_OnZoomApplied(const PuzzleZoomAppliedEvent& e);

  bool isInitialized = false;
};

// Points at the hint button until a hint is spent.
class TutorialGameplayHintStep : public TutorialGameplayMessageStep {
 public:
  explicit TutorialGameplayHintStep(std::string text);
  ~TutorialGameplayHintStep() override;
  bool TryShow() override;
  bool TryHide() override;
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& eventData) override;
  TutorialHand* Hand() const { return hand.Get(); }

 private:
  void Inventory_OnHintsCountChanged(const HintsCountChangedEvent& e);
  StepHand hand;
};

// The hint tutorial over a dimmed screen: the hint button is the only thing left to press.
class TutorialGameplayHardHintStep : public TutorialGameplayMessageStep {
 public:
  explicit TutorialGameplayHardHintStep(std::string text);
  ~TutorialGameplayHardHintStep() override;
  bool TryShow() override;
  bool TryHide() override;
  void Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& eventData) override;
  TutorialHand* Hand() const { return hand.Get(); }
  engine::Node* Background() const { return background.Get(); }

 private:
  void Inventory_OnHintsCountChanged(const HintsCountChangedEvent& e);
  StepHand hand;
  engine::Handle<engine::Node> background;
  // Where the hint button stands outside this tutorial.
  engine::Handle<engine::Node> hintButtonParent;
  int hintButtonSiblingIndex = 0;
};

}  // namespace plenora
