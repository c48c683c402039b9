/*
 * Puts the assisting tutorials on the board. A step's TryShow adds a hand, button changes and one
 * bus subscription to the base message, and TryHide takes them back. Both call the base version
 * first and stop if it refuses, so the additions are made and undone once per showing. A step
 * usually ends itself: the event it listens for arrives, the handler stores the completion in
 * Inventory and calls TryHide. Boards and buttons are looked up through GameplayService when
 * needed, because the steps outlive single levels.
 */
#include "tutorials/steps/GameplaySteps.h"

#include "board/buttons/GameplayService.h"
#include "board/buttons/HintButton.h"
#include "board/buttons/UndoButton.h"
#include "board/buttons/ZoomButton.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/input/PuzzleInput.h"
#include "board/input/PuzzleInputEvents.h"
#include "board/view/PuzzleView.h"
#include "engine/core/Engine.h"
#include "engine/task/Awaitables.h"
#include "engine/task/FireAndForget.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "progress/HintsCountChangedEvent.h"
#include "progress/Inventory.h"
#include "board/controller/PuzzleController.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleEvents.h"
#include "puzzle/model/PuzzleVertex.h"
#include "tutorials/TutorialKeys.h"
#include "tutorials/steps/TutorialObjects.h"
#include "tutorials/view/TutorialMessage.h"

namespace plenora {

namespace Tutorials = TutorialKeys::Tutorials;

namespace {
PuzzleController* CurrentPuzzle() { return GameplayService::Find<PuzzleController>(); }

void CompleteTutorial(const char* id) {
  if (auto* inventory = Director::Inventory()) inventory->CompleteTutorial(id);
}

bool IsLastSegment(const PuzzleSegmentCompleteEvent& e) {
  auto* puzzle = CurrentPuzzle();
  // SegmentIndex counts from 0: with 4 segments, index 3 is the last. Without a puzzle or its data
  // the answer is false.
  return puzzle && puzzle->Data() && puzzle->Data()->SegmentsCount() == e.SegmentIndex + 1;
}

template <class Button>
void SetInteractable(bool value) {
  if (auto* button = GameplayService::Find<Button>()) button->IsInteractable(value);
}

template <class Button>
engine::Node* ButtonNode() {
  auto* button = GameplayService::Find<Button>();
  return button ? button->GetNode() : nullptr;
}

// Shows the button a tutorial introduces (the level start may have hidden it).
template <class Button>
void ActivateAndShow() {
  if (auto* button = GameplayService::Find<Button>()) {
    button->GetNode()->SetActive(true);
    button->Show();
  }
}

// A hand on `button` that taps once it is shown.
void PointAt(StepHand& hand, engine::Node* button) {
  // Set before the hand is created and shown, so the callback is in place when it appears. It
  // captures the StepHand by reference, so that object has to outlive the callback; the steps pass
  // their own member.
  hand.onShown = [&hand] {
    if (auto* h = hand.Get()) h->Tap();
  };
  hand.Create();
  hand.ShowOn(button);
}

// A new parent for `node`, which stays where it is on the screen.
void MoveKeepingPlace(engine::Node& node, engine::Node* parent) {
  // A scene going away is left as it is.
  if (!parent || node.Parent() == parent || node.IsDestroyPending() || parent->IsDestroyPending()) return;
  // Read before the change of parent, since afterwards the node's place would be worked out from
  // the new parent.
  const engine::Vec2 at = node.Transform().WorldPosition();
  node.SetParent(parent);
  node.Transform().SetWorldPosition(at);
}

template <class Event, class C>
void Subscribe(C* step, void (C::*handler)(const Event&)) {
  if (auto* bus = Director::EventBus()) EventBusExtension::SubscribeAssignable(*bus, step, handler);
}

template <class Event, class C>
void Unsubscribe(C* step, void (C::*handler)(const Event&)) {
  // The destructors call this even when TryHide already has, so unsubscribing a handler twice has
  // to stay harmless.
  if (auto* bus = Director::EventBus()) EventBusExtension::UnsubscribeAssignable(*bus, step, handler);
}
}  // namespace

// --- undo ---

TutorialGameplayUndoStep::TutorialGameplayUndoStep(std::string text) : TutorialGameplayMessageStep(std::move(text)) {}

// Covers a step destroyed while still shown, when TryHide has not run and the bus would keep a
// pointer to it.
TutorialGameplayUndoStep::~TutorialGameplayUndoStep() {
  Unsubscribe(this, &TutorialGameplayUndoStep::Puzzle_OnConnectionRemoved);
}

bool TutorialGameplayUndoStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  PointAt(hand, ButtonNode<UndoButton>());
  // Counted only once the base has accepted the showing. TutorialController compares this number
  // with undo_tutorial_max_count to decide whether the step may appear again.
  if (auto* inventory = Director::Inventory())
    inventory->UndoTutorialImpressionsCount(inventory->UndoTutorialImpressionsCount() + 1);
  Subscribe(this, &TutorialGameplayUndoStep::Puzzle_OnConnectionRemoved);
  return true;
}

bool TutorialGameplayUndoStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  hand.Release();
  Unsubscribe(this, &TutorialGameplayUndoStep::Puzzle_OnConnectionRemoved);
  return true;
}

void TutorialGameplayUndoStep::Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent&) {
  auto* puzzle = CurrentPuzzle();
  // One removed line may leave other wrong ones, so the step stays until none remains.
  if (puzzle && puzzle->ContainsIncorrectConnections()) return;
  CompleteTutorial(Tutorials::Undo);
  TryHide();
}

// --- dynamic undo ---

TutorialDynamicUndoStep::TutorialDynamicUndoStep(std::string text) : TutorialGameplayMessageStep(std::move(text)) {}

TutorialDynamicUndoStep::~TutorialDynamicUndoStep() {
  Unsubscribe(this, &TutorialDynamicUndoStep::Puzzle_OnUndoPerformed);
}

bool TutorialDynamicUndoStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  PointAt(hand, ButtonNode<UndoButton>());
  SetInteractable<HintButton>(false);
  SetInteractable<ZoomButton>(false);
  blockedInput = GameplayService::Find<PuzzleInput>();
  if (PuzzleInput* input = blockedInput.Get()) input->RequestBlock();
  isHardTimerComplete = false;
  // The number tells one showing from the next. If showing 1 is hidden early and the step appears
  // again as showing 2, the first timer wakes with 1, finds 2 and leaves the new showing alone.
  engine::FireAndForget(RunHardTimer(++showings), "dynamic undo timer");
  Subscribe(this, &TutorialDynamicUndoStep::Puzzle_OnUndoPerformed);
  return true;
}

engine::Task<void> TutorialDynamicUndoStep::RunHardTimer(std::uint64_t showing) {
  co_await engine::Delay(HardTimeMilliseconds / 1000.0, lifetime);
  // Only the showing that started this timer is released by it.
  if (showing == showings && state == TutorialStepState::Shown && !isHardTimerComplete) Release();
}

// Lifts the blocks set in TryShow while the message stays up. The timer or TryHide calls it,
// whichever comes first, and isHardTimerComplete keeps the other from repeating it, so one
// RequestBlock gets one RequestUnblock.
void TutorialDynamicUndoStep::Release() {
  hand.Hide();
  SetInteractable<HintButton>(true);
  SetInteractable<ZoomButton>(true);
  // The board that was blocked, not the one of a level started since.
  if (PuzzleInput* input = blockedInput.Get()) input->RequestUnblock();
  blockedInput.Reset();
  isHardTimerComplete = true;
}

bool TutorialDynamicUndoStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  if (!isHardTimerComplete) Release();
  hand.Release();
  Unsubscribe(this, &TutorialDynamicUndoStep::Puzzle_OnUndoPerformed);
  return true;
}

// Any undo ends this step; unlike TutorialGameplayUndoStep, it does not ask whether wrong lines
// remain.
void TutorialDynamicUndoStep::Puzzle_OnUndoPerformed(const PuzzleUndoPerformedEvent&) {
  CompleteTutorial(Tutorials::DynamicUndo);
  TryHide();
}

// --- double tap ---

TutorialDynamicDoubleTapStep::TutorialDynamicDoubleTapStep(std::string text)
    : TutorialGameplayMessageStep(std::move(text)) {
  // Set once here instead of through PointAt, because this hand double taps and is placed on a
  // vertex, not on a button.
  hand.onShown = [this] {
    if (auto* h = hand.Get()) h->DoubleTap();
  };
}

TutorialDynamicDoubleTapStep::~TutorialDynamicDoubleTapStep() {
  Unsubscribe(this, &TutorialDynamicDoubleTapStep::Puzzle_OnConnectionRemoved);
  // The bubble is a separate object that may still be hiding when the step goes, so its listener
  // is dropped as well.
  if (auto* bubble = additionalMessage.Get())
    bubble->OnHidden.RemoveListener(this, &TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden);
}

bool TutorialDynamicDoubleTapStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  auto* puzzle = CurrentPuzzle();
  // Without a puzzle the target is null: the hand is then not placed, and Follow passes on a null
  // node.
  targetVertex = puzzle ? puzzle->GetVertexWithMostIncorrectConnections() : nullptr;
  if (hand.Create() && targetVertex) hand.ShowOn(targetVertex->Anchor());
  if (TutorialMessage* bubble = TutorialObjects::CreateMessage()) {
    // A bubble from an earlier showing may not have finished hiding. It is destroyed before the
    // handle is overwritten, since nothing here could reach it afterwards.
    if (auto* old = additionalMessage.Get()) engine::Destroy(old->GetNode());
    additionalMessage = bubble;
    auto& t = bubble->Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetSizeDelta({270, 135});
    t.SetPivot({0.5f, -0.5f});
    bubble->BackgroundPixelsPerUnitMultiplier(2.0f);
    bubble->LinesSpacing(-15.0f);
    bubble->OnHidden.AddListener(this, &TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden);
    bubble->Show("双击");
  }
  Follow(targetVertex.Get());
  if (auto* inventory = Director::Inventory())
    inventory->DoubleTapTutorialImpressionsCount(inventory->DoubleTapTutorialImpressionsCount() + 1);
  Subscribe(this, &TutorialDynamicDoubleTapStep::Puzzle_OnConnectionRemoved);
  return true;
}

// Keeps the hand and the bubble on the same vertex; call it whenever targetVertex changes.
void TutorialDynamicDoubleTapStep::Follow(PuzzleVertexView* vertex) {
  engine::Node* node = vertex ? vertex->Anchor() : nullptr;
  if (auto* h = hand.Get()) h->FollowTransform(node);
  if (auto* bubble = additionalMessage.Get()) bubble->FollowTransform(node);
}

bool TutorialDynamicDoubleTapStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  hand.Release();
  // Only starts the hiding. AdditionalMessage_OnHidden destroys the node once the bubble reports
  // that it is hidden.
  if (auto* bubble = additionalMessage.Get()) bubble->Hide();
  Unsubscribe(this, &TutorialDynamicDoubleTapStep::Puzzle_OnConnectionRemoved);
  return true;
}

void TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden() {
  TutorialMessage* bubble = additionalMessage.Get();
  if (!bubble) return;
  bubble->OnHidden.RemoveListener(this, &TutorialDynamicDoubleTapStep::AdditionalMessage_OnHidden);
  // The handle is emptied before the node is destroyed, so later calls find no bubble; the local
  // pointer still reaches the node.
  additionalMessage.Reset();
  engine::Destroy(bubble->GetNode());
}

void TutorialDynamicDoubleTapStep::Puzzle_OnConnectionRemoved(const PuzzleConnectionRemovedEvent&) {
  auto* puzzle = CurrentPuzzle();
  if (!puzzle || !puzzle->ContainsIncorrectConnections()) {
    CompleteTutorial(Tutorials::Undo);
    TryHide();
    return;
  }
  const PuzzleVertexView* target = targetVertex.Get();
  // The hand stays while its vertex still has wrong lines. If the vertex had 2 and one was
  // removed, 1 is left and nothing moves; at 0 the hand and bubble go to the vertex that now has
  // the most.
  if (target && target->Data() && target->Data()->IncorrectConnectionsCount() > 0) return;
  targetVertex = puzzle->GetVertexWithMostIncorrectConnections();
  Follow(targetVertex.Get());
}

// --- zoom ---

TutorialGameplayZoomStep::~TutorialGameplayZoomStep() {
  Unsubscribe(this, &TutorialGameplayZoomStep::Puzzle_OnZoomApplied);
}

bool TutorialGameplayZoomStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  if (TutorialMessage* bubble = Message()) {
    bubble->EnableHand();
    if (bubble->hand) bubble->hand->ZoomOut();
  }
  engine::FireAndForget(ShowZoomButton(), "zoom tutorial");
  Subscribe(this, &TutorialGameplayZoomStep::Puzzle_OnZoomApplied);
  return true;
}

// Waits for the board's animation and one more frame before changing the zoom. The puzzle is
// looked up again and isInitialized checked again afterwards, because the level may have ended or
// another run may have finished meanwhile. The flag is set only after the offset is applied, so a
// run that gave up early does not block the next one.
engine::Task<void> TutorialGameplayZoomStep::ShowZoomButton() {
  if (isInitialized) co_return;
  if (auto* puzzle = CurrentPuzzle()) co_await puzzle->WaitAnimationCompletion();
  co_await engine::NextFrame(lifetime);
  auto* puzzle = CurrentPuzzle();
  if (!puzzle || isInitialized) co_return;
  puzzle->OffsetZoom(InitialZoomOffset);
  isInitialized = true;
  ActivateAndShow<ZoomButton>();
}

bool TutorialGameplayZoomStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  if (auto* zoom = GameplayService::Find<ZoomButton>()) zoom->ResetAnimations();
  Unsubscribe(this, &TutorialGameplayZoomStep::Puzzle_OnZoomApplied);
  return true;
}

void TutorialGameplayZoomStep::Puzzle_OnZoomApplied(const PuzzleZoomAppliedEvent&) {
  CompleteTutorial(Tutorials::Zoom);
  TryHide();
}

// Finishing the last segment ends the tutorial as done even if the player never zoomed.
void TutorialGameplayZoomStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& e) {
  if (!IsLastSegment(e)) return;
  CompleteTutorial(Tutorials::Zoom);
  TryHide();
}

// --- hint ---

TutorialGameplayHintStep::TutorialGameplayHintStep(std::string text) : TutorialGameplayMessageStep(std::move(text)) {}

TutorialGameplayHintStep::~TutorialGameplayHintStep() {
  Unsubscribe(this, &TutorialGameplayHintStep::Inventory_OnHintsCountChanged);
}

bool TutorialGameplayHintStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  ActivateAndShow<HintButton>();
  PointAt(hand, ButtonNode<HintButton>());
  // Zoom and undo are switched off while the hand points at the hint button; TryHide switches both
  // back on.
  SetInteractable<ZoomButton>(false);
  SetInteractable<UndoButton>(false);
  Subscribe(this, &TutorialGameplayHintStep::Inventory_OnHintsCountChanged);
  return true;
}

bool TutorialGameplayHintStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  hand.Release();
  SetInteractable<ZoomButton>(true);
  SetInteractable<UndoButton>(true);
  Unsubscribe(this, &TutorialGameplayHintStep::Inventory_OnHintsCountChanged);
  return true;
}

void TutorialGameplayHintStep::Inventory_OnHintsCountChanged(const HintsCountChangedEvent& e) {
  // Only a drop in the count means that a hint was spent: -1 completes the tutorial, while a gain
  // such as +1 is ignored.
  if (e.DeltaCount() >= 0) return;
  CompleteTutorial(Tutorials::Hint);
  TryHide();
}

void TutorialGameplayHintStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& e) {
  // Hides without storing a completion, because the level ended with no hint spent. The tutorial
  // stays open for a later level, unlike in the hard hint step.
  if (IsLastSegment(e)) TryHide();
}

// --- hard hint ---

TutorialGameplayHardHintStep::TutorialGameplayHardHintStep(std::string text)
    : TutorialGameplayMessageStep(std::move(text)) {}

TutorialGameplayHardHintStep::~TutorialGameplayHardHintStep() {
  Unsubscribe(this, &TutorialGameplayHardHintStep::Inventory_OnHintsCountChanged);
}

bool TutorialGameplayHardHintStep::TryShow() {
  if (!TutorialGameplayMessageStep::TryShow()) return false;
  if (engine::Node* made = TutorialObjects::CreateHardBackground()) {
    background = made;
    made->SetAsLastSibling();
  }
  engine::Node* hintButton = ButtonNode<HintButton>();
  PointAt(hand, hintButton);
  ActivateAndShow<HintButton>();
  // Bottom to top: background, hint button, bubble, hand. The button leaves its bar for the
  // overlay so that it can stand above the background.
  if (hintButton) {
    // Parent and position have to be read before the move to the overlay; TryHide needs both to
    // put the button back in its bar.
    hintButtonParent = hintButton->Parent();
    hintButtonSiblingIndex = hintButton->SiblingIndex();
    MoveKeepingPlace(*hintButton, TutorialObjects::Overlay());
    hintButton->SetAsLastSibling();
  }
  // Each SetAsLastSibling puts its node above those raised before it, so the order of these calls
  // is the stacking order.
  if (TutorialMessage* bubble = Message()) bubble->GetNode()->SetAsLastSibling();
  if (TutorialHand* h = hand.Get()) h->GetNode()->SetAsLastSibling();
  SetInteractable<ZoomButton>(false);
  SetInteractable<UndoButton>(false);
  Subscribe(this, &TutorialGameplayHardHintStep::Inventory_OnHintsCountChanged);
  return true;
}

bool TutorialGameplayHardHintStep::TryHide() {
  if (!TutorialGameplayMessageStep::TryHide()) return false;
  hand.Release();
  if (engine::Node* made = background.Get()) engine::Destroy(made);
  background.Reset();
  if (engine::Node* hintButton = ButtonNode<HintButton>(); hintButton && hintButtonParent) {
    MoveKeepingPlace(*hintButton, hintButtonParent.Get());
    // MoveKeepingPlace leaves the button where it is when either node is being destroyed. The old
    // index means something only under the old parent, so it is restored only if the button really
    // got back there.
    if (hintButton->Parent() == hintButtonParent.Get()) hintButton->SetSiblingIndex(hintButtonSiblingIndex);
  }
  hintButtonParent.Reset();
  SetInteractable<ZoomButton>(true);
  SetInteractable<UndoButton>(true);
  Unsubscribe(this, &TutorialGameplayHardHintStep::Inventory_OnHintsCountChanged);
  return true;
}

void TutorialGameplayHardHintStep::Inventory_OnHintsCountChanged(const HintsCountChangedEvent& e) {
  if (e.DeltaCount() >= 0) return;
  CompleteTutorial(Tutorials::Hint);
  TryHide();
}

void TutorialGameplayHardHintStep::Puzzle_OnSegmentComplete(const PuzzleSegmentCompleteEvent& e) {
  if (!IsLastSegment(e)) return;
  // Stored as done even without a hint spent, so this step is not offered again.
  CompleteTutorial(Tutorials::Hint);
  TryHide();
}

}  // namespace plenora
