/*
 * Turns presses on two buttons into signed zoom steps and hides the pair when the board cannot
 * zoom. A press goes through Apply, which counts it, passes the step to the puzzle and then
 * announces it on the event bus. Separately, LateUpdate compares availability with what was last
 * shown and touches the canvas group when the two differ.
 */
#include "board/buttons/ZoomButton.h"

#include "board/buttons/GameplayService.h"
#include "board/controller/PuzzleController.h"
#include "board/input/PuzzleInputEvents.h"
#include "board/view/PuzzleView.h"
#include "engine/core/Node.h"
#include "frame/events/EventBus.h"
#include "progress/Inventory.h"

namespace plenora {

void ZoomButton::Awake() { GameplayService::Register(this); }
void ZoomButton::OnDestroy() { GameplayService::Unregister(this); }

void ZoomButton::OnEnable() {
  if (increaseButton) increaseButton->OnClick().AddListener(this, &ZoomButton::ZoomIn);
  if (decreaseButton) decreaseButton->OnClick().AddListener(this, &ZoomButton::ZoomOut);
}

void ZoomButton::OnDisable() {
  if (increaseButton) increaseButton->OnClick().RemoveListener(this, &ZoomButton::ZoomIn);
  if (decreaseButton) decreaseButton->OnClick().RemoveListener(this, &ZoomButton::ZoomOut);
}

bool ZoomButton::IsInteractable() const {
  return increaseButton && decreaseButton && increaseButton->Interactable() && decreaseButton->Interactable();
}

void ZoomButton::IsInteractable(bool value) {
  if (increaseButton) increaseButton->SetInteractable(value);
  if (decreaseButton) decreaseButton->SetInteractable(value);
}

bool ZoomButton::IsAvailable() const {
  auto* puzzle = GameplayService::Find<PuzzleController>();
  PuzzleView* view = puzzle ? puzzle->View() : nullptr;
  // The margin absorbs float rounding: a largest zoom of 1.0005 counts as no zoom, 1.01 as
  // zoomable.
  return view && view->MaxZoom() > 1.0f + 1e-3f;
}

void ZoomButton::LateUpdate(float) {
  const int available = IsAvailable() ? 1 : 0;
  // shown starts at -1, which matches neither 0 nor 1, so the first frame writes the group.
  if (available == shown) return;
  shown = available;
  if (!group) group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetNode()->AddComponent<engine::CanvasGroup>();
  group->alpha = available ? 1.0f : 0.0f;
  group->interactable = group->blocksRaycasts = available == 1;
}

void ZoomButton::Trigger(const char* name) {
  // A clip of the same name must exist, or the trigger is not set.
  if (auto* a = GetComponent<engine::Animator>(); a && a->HasClip(name)) a->SetTrigger(name);
}

void ZoomButton::Apply(float delta) {
  auto* puzzle = GameplayService::Find<PuzzleController>();
  // The press is counted only once the model exists, and in both directions alike.
  if (auto* inventory = Director::Inventory(); inventory && puzzle && puzzle->Data())
    inventory->IncreaseLevelTotalZoomsButton(puzzle->LevelID(), true);
  if (puzzle) puzzle->OffsetZoom(delta);
  if (auto* bus = Director::EventBus()) bus->Publish(PuzzleZoomAppliedEvent(delta));
}

}  // namespace plenora
