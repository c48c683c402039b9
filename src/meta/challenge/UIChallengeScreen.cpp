/*
 * Rebuilds the calendar tab each time it opens: the available months go to the scroll list, the
 * newest also to the cup bar. An armed opening then blocks touches until the cups' unlock
 * animation calls back, and records the calendar as unlocked.
 */
#include "meta/challenge/UIChallengeScreen.h"

#include "engine/core/Node.h"
#include "frame/director/Director.h"
#include "meta/challenge/ChallengeCalendar.h"
#include "meta/challenge/ChallengeRemote.h"
#include "meta/challenge/UIChallengeCups.h"
#include "meta/challenge/UIChallengeScroll.h"
#include "meta/collection/UIBottomOverlayScreen.h"
#include "progress/Inventory.h"

namespace plenora {

void UIChallengeScreen::OnEnable() {
  if (!HasStarted()) return;  // Start builds the first time
  Show();
  PlayArmedAnimation();
}

void UIChallengeScreen::Start() {
  Show();
  PlayArmedAnimation();
}

void UIChallengeScreen::Show() {
  availableChallenges.clear();
  if (scroll) scroll->Clear();
  const DateTime now = challenge_remote::Now();
  availableChallenges = AvailableChallenges(challenge_remote::Challenges(), now);
  if (scroll) scroll->Initialize(cups, availableChallenges, cellsTemplate);
  Inventory* inventory = Director::Inventory();
  const bool any = !availableChallenges.empty();
  if (cups) {
    cups->GetNode()->SetActive(any);
    if (any) {
      // The last entry is also the month the scroll puts on top and takes as already shown in the
      // cups, so the two agree.
      const DailyChallenge& newest = *availableChallenges.back();
      const int stars =
          inventory ? ChallengeCalendar(newest, now).StarsCount(*inventory, challenge_remote::TutorialLevelId()) : 0;
      cups->Setup(newest, stars);
    }
  }
  if (emptyNote) emptyNote->SetActive(!any);
  if (inventory) inventory->IsChallengeInitialized(true);
}

void UIChallengeScreen::SetRaycastBlockersEnabled(bool isEnabled) {
  if (raycastBlocker) raycastBlocker->SetActive(isEnabled);
  if (bottomOverlayScreen) bottomOverlayScreen->SetInteractable(!isEnabled);
}

void UIChallengeScreen::PlayArmedAnimation() {
  if (!isOpenWithCupsAnimation) return;
  // Disarmed first, so the animation plays once for each PlayUnlockAnimationOnLaunch.
  isOpenWithCupsAnimation = false;
  SetRaycastBlockersEnabled(true);
  auto finished = [this] {
    SetRaycastBlockersEnabled(false);
    if (Inventory* inventory = Director::Inventory()) inventory->IsChallengeUnlocked(true);
  };
  // Without cups nothing would call back, and the blocker would stay on.
  if (!cups) {
    finished();
    return;
  }
  cups->PlayUnlockAnimation(finished);
}

}  // namespace plenora
