/*
 * Keeps a row of toggle buttons in which Select makes one button active and the others inactive.
 * Awake numbers the buttons and makes the first selection. While the component is enabled, a click
 * arrives in OnButtonClicked with that number and either reports a locked challenge, does nothing
 * on an active tab, or selects the tab and runs its actions. The selection has no field of its
 * own: it lives in the buttons' isActive flags, which SelectedIndex reads back.
 */
#include "services/toggles/ToggleButtonsController.h"

#include <cstdint>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "frame/director/Director.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "progress/Inventory.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {
namespace {

constexpr const char* kLevelsToUnlockKey = "completed_levels_count_to_unlock_challenge";

// Falls back to 0 when the configuration is absent or throws, so a failed read never stops the
// click handler that asks.
std::int32_t LevelsToUnlockChallenge() {
  std::int32_t count = 0;
  try {
    if (IRemoteConfig* config = AppHost::RemoteConfig()) config->TryGetValue(kLevelsToUnlockKey, count);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ToggleButtonsController] cannot read ") + kLevelsToUnlockKey + ": " + e.what());
  }
  return count;
}

}  // namespace

void ToggleButtonsController::Awake() {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (buttons[i].button) buttons[i].button->Initialize(i);
  }
  ininialSelectedIndex = isCollection ? 0 : kChallengeTab;
  // Goes straight to Select, so the tab's onButtonClick actions do not run for the opening
  // selection.
  Select(ininialSelectedIndex);
}

void ToggleButtonsController::OnEnable() {
  for (auto& action : buttons) {
    if (action.button) action.button->OnButtonClicked.AddListener({this, &ToggleButtonsController::OnButtonClicked});
  }
}

void ToggleButtonsController::OnDisable() {
  for (auto& action : buttons) {
    if (action.button) action.button->OnButtonClicked.RemoveListener({this, &ToggleButtonsController::OnButtonClicked});
  }
}

bool ToggleButtonsController::IsChallengeLocked() {
  const Inventory* inventory = Director::Inventory();
  const GlobalSettings* settings = Director::GlobalSettings();
  const bool unlocked = inventory && inventory->IsChallengeUnlocked();
  const bool contentOpen = settings && settings->IsContentOpenDebug();
  // Either condition alone opens the challenge; with neither object present it counts as locked.
  return !unlocked && !contentOpen;
}

void ToggleButtonsController::OnButtonClicked(const int& index) {
  if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index].button) {
    engine::Log::Warning("[ToggleButtonsController] no tab " + std::to_string(index));
    return;
  }
  if (index == kChallengeTab && IsChallengeLocked()) {
    const Inventory* inventory = Director::Inventory();
    // With 10 levels required and 7 completed, the callback gets 3.
    const int levelsLeft = LevelsToUnlockChallenge() - (inventory ? inventory->CompletedLevelsCount() : 0);
    if (onChallengeLocked) {
      onChallengeLocked(levelsLeft);
    } else {
      engine::Log::Warning("[ToggleButtonsController] the challenge is locked and nothing tells the player");
    }
    return;
  }
  if (buttons[index].button->isActive) return;
  Select(index);
  // A copy, so an action that changes the buttons cannot invalidate the loop over it.
  const auto actions = buttons[index].onButtonClick;
  for (const auto& action : actions) {
    if (action) action();
  }
}

int ToggleButtonsController::SelectedIndex() const {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (buttons[i].button && buttons[i].button->isActive) return i;
  }
  return -1;
}

void ToggleButtonsController::Select(int index) {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (buttons[i].button) buttons[i].button->SetActive(i == index);
  }
}

}  // namespace plenora
