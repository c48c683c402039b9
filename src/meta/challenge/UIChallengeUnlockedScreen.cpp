/*
 * Runs the announcement from show to hide: it loads the tutorial level's picture in the
 * background, starts the clips of the screen and the hand, and closes once the hide clip reports
 * its end. A click raises the shared signal first and then hides. Both paths pass through hiding_,
 * so a second tap during the hide clip neither signals nor plays anything.
 */
#include "meta/challenge/UIChallengeUnlockedScreen.h"

#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "meta/challenge/ChallengePicture.h"
#include "meta/challenge/ChallengeRemote.h"

namespace plenora {

void UIChallengeUnlockedScreen::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void UIChallengeUnlockedScreen::Show() {
  ShowInternal();
  // Any earlier load is given back first, because iconLoad holds one handle and the next load
  // overwrites it.
  ReleaseIcon();
  if (StartPictureLoad(challenge_remote::TutorialLevelId(), iconLoad)) {
    // The load can finish after the screen has been destroyed, so the callback keeps a handle
    // instead of this and stops when it yields null.
    engine::Handle<UIChallengeUnlockedScreen> self(this);
    iconLoad.Completed([self](const engine::AssetHandle<std::string>&) {
      UIChallengeUnlockedScreen* screen = self.Get();
      if (!screen) return;
      if (auto picture = ReadPicture(screen->iconLoad); picture && screen->image) screen->image->PuzzlePreset(picture);
    });
  }
  if (hand) {
    hand->AddListener(this, &UIChallengeUnlockedScreen::OnHandEvent);
    hand->SetTrigger("Show");
  }
  Play(animator, "Show", "Animator_OnShown");
}

void UIChallengeUnlockedScreen::OnHandEvent(const std::string& name) {
  if (name == "Animator_OnShown" && hand) hand->SetTrigger("Tap");
}

void UIChallengeUnlockedScreen::OnChallengeButtonClick() {
  if (hiding_) return;
  OnChallengeButtonClicked().Invoke();
  Hide();
}

void UIChallengeUnlockedScreen::Hide() {
  if (hiding_) return;
  hiding_ = true;
  if (hand) hand->RemoveListener(this, &UIChallengeUnlockedScreen::OnHandEvent);
  Play(animator, "Hide", "Animator_OnHidden");
}

void UIChallengeUnlockedScreen::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnHidden") HideInternal();
}

void UIChallengeUnlockedScreen::ReleaseIcon() {
  if (iconLoad.IsValid()) engine::Platform::Assets().Release(iconLoad);
  iconLoad = {};
}

void UIChallengeUnlockedScreen::OnDestroy() {
  if (hand) hand->RemoveListener(this, &UIChallengeUnlockedScreen::OnHandEvent);
  ReleaseIcon();
  UIScreen::OnDestroy();
}

}  // namespace plenora
