/*
 * Paints a rank badge from the player's stored experience, which is read anew at each refresh. The
 * percentage label is not written by the refresh itself: it follows the progress bar through a
 * listener. Once a caller sets a progress value, later refreshes still change the icon and name
 * but leave the bar alone.
 */
#include "meta/ranks/UserRankView.h"

#include <cmath>
#include <span>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "meta/counters/CompositeFormat.h"
#include "meta/ranks/ProgressBarStrecthRect.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"

namespace plenora {
namespace {
const UserRanksCollection* Ranks() {
  const auto* settings = Director::GlobalSettings();
  return settings ? settings->RanksCollection() : nullptr;
}

int StoredExperience() {
  const auto* inventory = Director::Inventory();
  return inventory ? inventory->UserExperience() : 0;
}
}  // namespace

const UserRank* UserRankView::CurrentRank() {
  const auto* ranks = Ranks();
  return ranks ? ranks->GetRankByExperience(StoredExperience()) : nullptr;
}

std::string UserRankView::PercentText(float value) {
  // The small addend rescues shares that float rounding leaves just below a whole percent:
  // 28.99999 becomes 29.00009 and shows 29%, while 0.999 still shows 99%.
  return std::to_string(static_cast<int>(std::floor(value * 100.0f + 1e-4f))) + "%";
}

void UserRankView::Awake() {
  // Subscribed before the first refresh, so that the value set there already reaches the label.
  if (progressBar)
    barListener_ = progressBar->AddOnUpdatedValue([this](float value) { ShowPercent(value); });
  OnUpdatedRank();
}

void UserRankView::OnDestroy() {
  // The listener captures this view, so it has to leave the bar before the view is gone; the kill
  // does the same for a flare still sliding.
  if (progressBar && barListener_) progressBar->RemoveOnUpdatedValue(barListener_);
  engine::Tweens::Kill(this);
}

void UserRankView::OnUpdatedRank() {
  const auto* ranks = Ranks();
  const UserRank* rank = CurrentRank();
  if (!ranks || !rank) return;
  UpdateIcon();
  if (nameLabel) nameLabel->SetText(rank->name);
  if (!isUseCustomPercent && progressBar) {
    const int experience = StoredExperience();
    // The step in progress ends at the next rank, hence + 1. On the last rank that index is
    // clamped back to the same rank, the step is empty and the bar shows full.
    progressBar->SetValue(ranks->GetPercentToRank(experience, ranks->GetRankIndexByExperience(experience) + 1));
  }
}

void UserRankView::UpdateIcon() {
  const UserRank* rank = CurrentRank();
  if (!icon || !rank || rank->iconName.empty()) return;
  if (hasLoadedIcon_ && icon->GetTexture() && loadedIconName_ == rank->iconName) return;
  const std::string address = CompositeFormat(iconsResourcesFormat, rank->iconName);
  std::string bytes;
  if (!engine::Platform::Assets().TryLoadText(address, bytes)) return;  // logged; the icon stays
  auto picture = engine::Texture::FromImageBytes(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), address);
  if (!picture) return;
  icon->SetTexture(std::move(picture));
  // Remembered only after a successful decode, so a failed load is tried again at the next
  // refresh.
  loadedIconName_ = rank->iconName;
  hasLoadedIcon_ = true;
}

void UserRankView::SetProgressValue(float percent) {
  isUseCustomPercent = true;
  if (progressBar) progressBar->SetValue(percent);
}

void UserRankView::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

float UserRankView::GetProgressPercent() const { return progressBar ? progressBar->Value() : 0.0f; }

void UserRankView::ShowFlare(std::function<void()> onCompleted) {
  // Without the flare nodes the callback runs at once, so whatever the caller chained to it still
  // happens.
  if (!flareRect || !flarePoint) {
    if (onCompleted) onCompleted();
    return;
  }
  flarePoint->Transform().SetAnchoredPosition(flareStartPosition);
  flareRect->SetActive(true);
  engine::Tweens::Move(*flarePoint, flareEndPosition, flareSlideDuration)
      ->SetEase(engine::Ease::Linear)
      ->SetOwner(this)
      ->OnComplete(std::move(onCompleted));
}

void UserRankView::ShowPercent(float value) {
  if (progressLabel) progressLabel->SetText(PercentText(value));
}

}  // namespace plenora
