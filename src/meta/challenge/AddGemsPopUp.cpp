/*
 * Offers a rewarded video to a player short of gems. Show fills in the labels and keeps the
 * caller's callback, OnGetButtonClick plays the video, and a full watch runs the callback before
 * Hide. The watching_ and hiding_ flags keep a second click from starting another video or closing
 * twice.
 */
#include "meta/challenge/AddGemsPopUp.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {
namespace {

std::string Format(std::string text, int value) {
  const std::string placeholder = "{0}";
  const auto at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), std::to_string(value));
  return text;
}

}  // namespace

void AddGemsPopUp::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void AddGemsPopUp::Show(int need, int have, std::function<void()> afterWatchVideo) {
  ShowInternal();
  afterWatchVideoCallback = std::move(afterWatchVideo);
  // With need 50 and have 20 the header shows 30 missing, while the offer below shows +50.
  if (headerLabel) headerLabel->SetText(Format(headerLabelFormat, std::abs(need - have)));
  // The video pays what the day costs, so that is what the offer shows.
  if (countGemsLabel) countGemsLabel->SetText("+" + std::to_string(need));
  const bool ready = KivAdsManager::isRewardedAvailable(KivAdsManager::buff_mfzs);
  if (rvButton) rvButton->GetNode()->SetActive(ready);
  if (ready) KivAdsManager::OnShowRewardedVideoBtn(KivAdsManager::buff_mfzs);
  Play(animator, "Show", "Animator_OnShown");
}

void AddGemsPopUp::OnGetButtonClick() {
  if (watching_ || hiding_) return;
  watching_ = true;
  // The popup may be destroyed while the video plays, so the callback goes through a handle, not
  // this.
  engine::Handle<AddGemsPopUp> self(this);
  KivAdsManager::showRewarded(KivAdsManager::buff_mfzs, [self](bool watched) {
    AddGemsPopUp* popup = self.Get();
    if (!popup) return;
    popup->watching_ = false;
    // An unfinished video leaves the offer open, with watching_ cleared for another try.
    if (!watched) return;
    if (popup->afterWatchVideoCallback) popup->afterWatchVideoCallback();
    popup->Hide();
  });
}

void AddGemsPopUp::Hide() {
  if (hiding_) return;
  hiding_ = true;
  Play(animator, "Hide", "Animator_OnHidden");
}

void AddGemsPopUp::OnClipEnded(const std::string& eventName) {
  if (eventName == "Animator_OnHidden") HideInternal();
}

}  // namespace plenora
