/*
 * Switches the map between two tabs, the collection and the challenge, by one flag that belongs to
 * the running game and not to the screen. OpenCollection and OpenChallenge write the flag, then
 * hide one tab and show the other; Start only reads it, so a new instance opens the tab used last.
 * A press on the locked challenge ends in a notice or in the unlock announcement, and the
 * announcement's button comes back here through an event that is listened to only while the screen
 * is enabled.
 */
#include "meta/collection/UIBottomOverlayScreen.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "meta/challenge/UIChallengeScreen.h"
#include "meta/challenge/UIChallengeUnlockedScreen.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

void UIBottomOverlayScreen::Start() {
  ShowCollection(isCollection());
  ShowChallenge(!isCollection());
  KivAdsManager::hideBanner();
}

void UIBottomOverlayScreen::OnEnable() {
  UIChallengeUnlockedScreen::OnChallengeButtonClicked().AddListener(this, &UIBottomOverlayScreen::OnChallengeAnnounced);
}

void UIBottomOverlayScreen::OnDisable() {
  UIChallengeUnlockedScreen::OnChallengeButtonClicked().RemoveListener(this, &UIBottomOverlayScreen::OnChallengeAnnounced);
}

void UIBottomOverlayScreen::OnChallengeAnnounced() {
  // This opening does not come from a press on the tab bar, so the toggles are set by hand to
  // match the tab.
  if (collectionToggle) collectionToggle->SetActive(false);
  if (challengeToggle) challengeToggle->SetActive(true);
  OpenChallenge(true);
}

void UIBottomOverlayScreen::OpenCollection() {
  isCollection() = true;
  ShowCollection(true);
  ShowChallenge(false);
}

void UIBottomOverlayScreen::OpenChallenge(bool isWithAnimation) {
  isCollection() = false;
  ShowCollection(false);
  // The animation is requested before ShowChallenge activates the node, so the request is already
  // in place when the challenge appears.
  if (isWithAnimation && challenge) {
    challenge->PlayUnlockAnimationOnLaunch();
    challenge->SetRaycastBlockersEnabled(true);
  }
  ShowChallenge(true);
}

void UIBottomOverlayScreen::ShowCollection(bool toShow) {
  // The collection's node stays active while hidden. Alpha alone would leave an invisible map that
  // still catches touches, so interaction and raycasts are switched with it.
  if (!collection_CanvasGroup) return;
  collection_CanvasGroup->alpha = toShow ? 1.0f : 0.0f;
  collection_CanvasGroup->interactable = toShow;
  collection_CanvasGroup->blocksRaycasts = toShow;
}

void UIBottomOverlayScreen::ShowChallenge(bool toShow) {
  if (challenge) challenge->GetNode()->SetActive(toShow);
}

void UIBottomOverlayScreen::SetInteractable(bool isInteractable) {
  if (raycastBlocker) raycastBlocker->SetActive(!isInteractable);
}

void UIBottomOverlayScreen::OnChallengeLocked(int levelsLeft) {
  if (levelsLeft <= 0) {
    // Enough pictures are done but the unlock was not seen through: announce it again rather
    // than ask for "0 more".
    OpenChallengeAnnouncement();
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

bool UIBottomOverlayScreen::OpenChallengeAnnouncement() {
  UIManager* ui = Director::UI();
  auto* announcement = ui ? ui->Screens().CreateScreen<UIChallengeUnlockedScreen>() : nullptr;
  if (!announcement) {
    engine::Log::Error("[UIBottomOverlayScreen] the challenge announcement could not open");
    return false;
  }
  announcement->Show();
  return true;
}

}  // namespace plenora
