/*
 * Shows the stars of one month as a label, a bar and three cups. UIChallengeCups::Setup gives each
 * cup its star mark and picture address, then the star count; the picture loads in the background
 * and replaces the drawn cup once it decodes. The unlock animation hands control back through an
 * animator event, which runs the stored callback.
 */
#include "meta/challenge/UIChallengeCups.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/content/DailyChallenge.h"

namespace plenora {

void UIChallengeCup::ShowPicture(bool shown) {
  if (image) image->GetNode()->SetActive(shown);
  if (drawnCup) drawnCup->GetNode()->SetActive(!shown);
}

void UIChallengeCup::Setup(const std::string& picture, int stars, const std::string& text) {
  unlockStarsCount = stars;
  if (label) label->SetText(text);
  // The star mark and label above change even when the picture stays the same; only a new address
  // starts a load.
  if (picture == pictureAddress || !image) return;
  ReleasePicture();
  pictureAddress = picture;
  image->SetTexture(nullptr);
  ShowPicture(false);
  if (picture.empty()) return;
  pictureLoad = engine::Platform::Assets().LoadBytesAsync(picture);
  engine::Handle<UIChallengeCup> self(this);
  pictureLoad.Completed([self](const engine::AssetHandle<std::vector<std::uint8_t>>& load) {
    UIChallengeCup* cup = self.Get();
    if (!cup) return;
    if (load.Status() == engine::AsyncOperationStatus::Succeeded) {
      if (auto texture = engine::Texture::FromImageBytes(load.Result(), load.Address())) {
        cup->image->SetTexture(texture);
        cup->ShowPicture(true);
        // The picture can arrive long after UpdateView, so the stored star count colours it now.
        cup->UpdateView(cup->starsCount_);
      }
    } else {
      engine::Log::Warning("[UIChallengeCup] the cup picture " + load.Address() + " did not load");
    }
    cup->ReleasePicture();
  });
}

void UIChallengeCup::UpdateView(int starsCount) {
  starsCount_ = starsCount;
  // A mark of 0, as in a month without levels, does not count as achieved. With a mark of 10, 9
  // stars leave the cup locked and 10 light it.
  const bool achieved = starsCount >= unlockStarsCount && unlockStarsCount > 0;
  if (drawnCup) drawnCup->SetColor(achieved ? achivedColor : lockedColor);
  if (image) image->SetColor(achieved ? engine::Color::White() : lockedPictureColor);
}

void UIChallengeCup::ReleasePicture() {
  if (pictureLoad.IsValid()) engine::Platform::Assets().Release(pictureLoad);
  pictureLoad = {};
}

void UIChallengeCup::OnDestroy() { ReleasePicture(); }

void UIChallengeCups::Awake() {
  // The flag keeps the listener from being added twice and tells OnDestroy whether there is one to
  // remove.
  if (animator && !listening) {
    animator->AddListener(this, &UIChallengeCups::OnAnimatorEvent);
    listening = true;
  }
}

void UIChallengeCups::OnDestroy() {
  if (animator && listening) animator->RemoveListener(this, &UIChallengeCups::OnAnimatorEvent);
}

void UIChallengeCups::Setup(const DailyChallenge& month, int starsCount) {
  challenge = &month;
  stars = starsCount;
  const int count = month.LevelsCount();
  const int marks[3] = {10, 20, count};
  for (int i = 0; i < 3; ++i) {
    if (!cups[i]) continue;
    // Setup must come first: UpdateView compares the stars with the mark it stores.
    cups[i]->Setup(month.Cups()[i], marks[i], std::to_string(marks[i]));
    cups[i]->UpdateView(starsCount);
  }
  std::string text = starsLabelFormat;
  const std::pair<const char*, int> values[] = {{"{0}", starsCount}, {"{1}", count}};
  for (const auto& [placeholder, value] : values) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  }
  if (starsLabel) starsLabel->SetText(text);
  // 12 stars of 30 give 0.4. The count test avoids a division by zero, and the cap stops the bar
  // at full width.
  progress = starsCount <= 0 || count <= 0 ? 0.0f : std::min(1.0f, static_cast<float>(starsCount) / count);
  if (progressbar) {
    progressbar->Transform().SetAnchorMax({progress, 1});
    progressbar->SetActive(progress > 0);  // an empty bar has no rounded stub
  }
}

void UIChallengeCups::PlayUnlockAnimation(std::function<void()> onAnimationFinished) {
  onUnlockAnimationFinished = std::move(onAnimationFinished);
  if (!animator || !animator->HasClip("Unlock")) {
    OnUnlockAnimationFinished();  // a template without the animation still unlocks
    return;
  }
  animator->SetTrigger("Unlock");
}

void UIChallengeCups::PlayBounceAnimation() {
  // A bounce during the unlock animation could cut it off before its finish event, and the waiting
  // callback would not run.
  if (animator && animator->HasClip("CupsBounce") && animator->CurrentTrigger() != "Unlock")
    animator->SetTrigger("CupsBounce");
}

void UIChallengeCups::OnUnlockAnimationFinished() {
  // Moved out and cleared before the call, so it runs once and may itself set a new callback.
  auto done = std::move(onUnlockAnimationFinished);
  onUnlockAnimationFinished = nullptr;
  if (done) done();
}

void UIChallengeCups::OnAnimatorEvent(const std::string& name) {
  if (name == "OnUnlockAnimationFinished") OnUnlockAnimationFinished();
}

}  // namespace plenora
