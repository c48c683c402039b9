/*
 * Shows and hides a panel through its canvas group, without deactivating the node, and tells
 * UIDialogs of each change.
 */
#include "services/panels/PanelBase.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/ui/dialogs/UIDialogs.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

void PanelBase::Awake() { Group(); }

engine::CanvasGroup* PanelBase::Group() {
  // Looked up on demand, so Show also works before Awake. Without a node the result can be null,
  // which Apply skips.
  if (!canvasGroup && GetNode()) {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = GetNode()->AddComponent<engine::CanvasGroup>();
  }
  return canvasGroup;
}

void PanelBase::Apply(bool shown) {
  if (engine::CanvasGroup* group = Group()) {
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
  }
}

void PanelBase::OnDestroy() { UIDialogs::Closed(this); }

void PanelBase::Show() {
  isShowing = true;
  UIDialogs::Opened(this, [this] {
    if (!isShowing) return false;
    // A virtual call, so the subclass's own closing runs: ExitView cancels, while SettingView
    // reaches its own Hide through the default.
    CloseByBack();
    return true;
  });
  Apply(true);
  if (showOriginAds && KivAdsManager::instance()) KivAdsManager::instance()->showOriginAds();
}

void PanelBase::Hide() {
  isShowing = false;
  UIDialogs::Closed(this);
  Apply(false);
  if (showOriginAds) KivAdsManager::hideOriginAds();
}

}  // namespace plenora
