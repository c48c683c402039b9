/*
 * Runs one undo per press and keeps count of those that worked. Click finds the puzzle through
 * GameplayService and asks it to undo; a refusal or a missing puzzle ends in a heavy vibration,
 * before the counter, sound and ad are reached.
 */
#include "board/buttons/UndoButton.h"

#include "board/buttons/GameplayService.h"
#include "board/controller/PuzzleController.h"
#include "engine/core/Node.h"
#include "services/audio/SoundsManager.h"
#include "services/audio/VibrationManager.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

void UndoButton::Awake() { GameplayService::Register(this); }
void UndoButton::OnDestroy() { GameplayService::Unregister(this); }

void UndoButton::OnEnable() {
  if (auto* b = GetButton()) b->OnClick().AddListener(this, &UndoButton::Click);
  // The counter lives in RunningGame, not in this component, so it is restarted here on each
  // enable.
  useUndoTimes() = 0;
}

void UndoButton::OnDisable() {
  if (auto* b = GetButton()) b->OnClick().RemoveListener(this, &UndoButton::Click);
}

engine::Button* UndoButton::GetButton() {
  // Only a found button is cached; while there is none, the next call looks again.
  if (!button) button = GetComponent<engine::Button>();
  return button;
}

bool UndoButton::IsInteractable() { return GetButton() && GetButton()->Interactable(); }

void UndoButton::IsInteractable(bool value) {
  if (auto* b = GetButton()) b->SetInteractable(value);
}

void UndoButton::Show() {
  if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger("Show");
}

void UndoButton::Click() {
  auto* puzzle = GameplayService::Find<PuzzleController>();
  if (!puzzle || !puzzle->TryUndo()) {
    VibrationManager::Play(VibrationType::Heavy);
    return;
  }
  ++useUndoTimes();
  if (auto* sounds = Director::Sounds()) sounds->PlaySound("click");
  VibrationManager::Play(VibrationType::Light);
  KivAdsManager::showInterstitial(KivAdsManager::restart_game);
}

}  // namespace plenora
