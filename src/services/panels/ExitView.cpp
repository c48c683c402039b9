#include "services/panels/ExitView.h"

#include "engine/core/Engine.h"
#include "engine/platform/storage/StorageFaults.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/channel/ChannelSdk.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

// Wired on waking rather than before the first frame: the back key may activate and show the
// view in one go, and a Start that hides it then would leave the game paused behind nothing.
void ExitView::Awake() {
  PanelBase::Awake();
  if (exitBtn) exitBtn->OnClick().AddListener(this, &ExitView::Exit);
  if (cancelBtn) cancelBtn->OnClick().AddListener(this, &ExitView::Cancel);
  if (closeBtn) closeBtn->OnClick().AddListener(this, &ExitView::Cancel);
}

void ExitView::Start() {
  if (!isShowing) Hide();
}

void ExitView::Show() {
  IsShowing() = true;
  // Only say progress is saved when it is.
  if (note) note->SetText(engine::StorageFaults::IsFailing() ? engine::StorageFaults::kNoticeText : kSavedText);
  if (!isShowing) {
    if (engine::Engine* engine = engine::Engine::Current()) {
      tmpTimeScale() = engine->TimeScale();
      engine->SetTimeScale(0.0f);
    }
  }
  PanelBase::Show();
  KivAdsManager::showInterstitial(KivAdsManager::exit_game);
  ChannelSdk::HidePromotionalItem();
}

void ExitView::Exit() {
  Cancel();
  ChannelSdk::Exit();
}

void ExitView::Cancel() {
  IsShowing() = false;
  if (engine::Engine* engine = engine::Engine::Current()) engine->SetTimeScale(tmpTimeScale());
  Hide();
  ChannelSdk::ShowPromotionalItem();
}

}  // namespace plenora
