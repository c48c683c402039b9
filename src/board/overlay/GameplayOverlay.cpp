/*
 * Registers the gameplay overlay with the gameplay service for its lifetime, lifts its bottom edge
 * above the unsafe strip and shows the banner when enabled. The banner is hidden on destruction,
 * not on disabling. The child lookups keep what they find and search again while they have
 * nothing.
 */
#include "board/overlay/GameplayOverlay.h"

#include <algorithm>

#include "board/buttons/GameplayService.h"
#include "board/buttons/HintButton.h"
#include "board/elements/PuzzleHintLabel.h"
#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

void GameplayOverlay::Awake() { GameplayService::Register(this); }

void GameplayOverlay::OnDestroy() {
  GameplayService::Unregister(this);
  KivAdsManager::hideBanner();
}

void GameplayOverlay::OnEnable() {
  const auto& input = engine::Input::Current();
  const engine::PixelSize screen = input.ScreenSize();
  const engine::PixelRect safe = input.SafeArea();
  if (screen.height > 0) {
    // Safe-area rectangles are y-down pixels: what lies below the safe area is the bottom inset.
    const float bottomInset = static_cast<float>(screen.height - (safe.y + safe.height));
    // On a screen 2000 pixels high with a safe area from 100 to 1900, the inset is 100 and the
    // anchor becomes 0.05.
    auto& t = Transform();
    t.SetAnchorMin({t.AnchorMin().x, std::max(0.0f, bottomInset) / static_cast<float>(screen.height)});
  }
  KivAdsManager::showBanner();
}

HintButton* GameplayOverlay::GetHintButton() {
  if (!hintButton) hintButton = GetNode()->GetComponentInChildren<HintButton>(true);
  return hintButton;
}

PuzzleHintLabel* GameplayOverlay::GetHintLabel() {
  if (!hintLabel) hintLabel = GetNode()->GetComponentInChildren<PuzzleHintLabel>(true);
  return hintLabel;
}

void GameplayOverlay::Initialize(const LevelPreset& levelPreset) {
  if (auto* label = GetHintLabel()) label->Initialize(levelPreset.HintText());
}

}  // namespace plenora
