/*
 * Polls the back key each frame and answers a press with the first option that applies, each one
 * returning before the next is tried.
 */
#include "game/startup/ExitDetector.h"

#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/IKeyValueStore.h"
#include "frame/ui/dialogs/UIDialogs.h"
#include "services/channel/ChannelSdk.h"
#include "services/channel/KivAdsManager.h"
#include "services/panels/ExitView.h"

namespace plenora {

void ExitDetector::Start() { engine::Input::Write().SetMultiTouchEnabled(multiTouchEnabled); }

void ExitDetector::Update(float) {
  if (!engine::Input::Current().IsBackPressed()) return;
  // Saving comes first so that it happens on every path below, including those that return early.
  engine::Platform::Store().Save();
  // An open dialog is closed first, one per press; quitting is asked only over none.
  if (UIDialogs::CloseTopmost()) return;
  if (ChannelSdk::HasOwnExitDialog()) {
    ChannelSdk::OpenExitDialog();
    return;
  }
  if (!exitView_) return;
  // The view's node is activated before Show, since the pop-up may be kept inactive until it is
  // needed.
  exitView_->GetNode()->SetActive(true);
  exitView_->Show();
  KivAdsManager::showInterstitial(KivAdsManager::exit_game);
}

}  // namespace plenora
