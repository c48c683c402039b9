#include "meta/collection/UIBottomOverlayScreen.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

void UIBottomOverlayScreen::Start() {
  ShowCollection(isCollection());
  ShowChallenge(!isCollection());
  KivAdsManager::hideBanner();
}

void UIBottomOverlayScreen::OpenCollection() {
  isCollection() = true;
  ShowCollection(true);
  ShowChallenge(false);
}

// The challenge's cup animation comes with the daily challenge itself; its panel opens either way.
void UIBottomOverlayScreen::OpenChallenge(bool isWithAnimation) {
  isCollection() = false;
  ShowCollection(false);
  if (isWithAnimation) engine::Log::Info("[UIBottomOverlayScreen] the challenge opens without its unlock animation in this build");
  ShowChallenge(true);
}

void UIBottomOverlayScreen::ShowCollection(bool toShow) {
  if (!collection_CanvasGroup) return;
  collection_CanvasGroup->alpha = toShow ? 1.0f : 0.0f;
  collection_CanvasGroup->interactable = toShow;
  collection_CanvasGroup->blocksRaycasts = toShow;
}

void UIBottomOverlayScreen::ShowChallenge(bool toShow) {
  if (challenge) challenge->SetActive(toShow);
}

void UIBottomOverlayScreen::SetInteractable(bool isInteractable) {
  if (raycastBlocker) raycastBlocker->SetActive(!isInteractable);
}

void UIBottomOverlayScreen::OnChallengeLocked(int levelsLeft) {
  if (levelsLeft <= 0) {
    // Enough pictures are done: the announcement that unlocks the challenge is not in this build,
    // so the tab opens rather than asking for "0 more".
    engine::Log::Info("[UIBottomOverlayScreen] the challenge is earned; its announcement is not available in this build");
    if (collectionToggle) collectionToggle->SetActive(false);
    if (challengeToggle) challengeToggle->SetActive(true);
    OpenChallenge(false);
    return;
  }
  UIManager* ui = Director::UI();
  auto* notice = ui ? ui->Screens().CreateScreen<UICompleteToUnlockScreen>() : nullptr;
  if (!notice) {
    engine::Log::Error("[UIBottomOverlayScreen] the locked-challenge notice could not open");
    return;
  }
  notice->Show(levelsLeft);
}

}  // namespace plenora
