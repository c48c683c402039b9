#include "game/startup/ExitDetector.h"

#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/IKeyValueStore.h"
#include "services/channel/KivAdsManager.h"
#include "services/panels/ExitView.h"

namespace plenora {

void ExitDetector::Update(float) {
  if (!engine::Input::Current().IsBackPressed()) return;
  engine::Platform::Store().Save();
  // The desktop channel has no exit dialog of its own, so the game's pop-up asks.
  if (!exitView_) return;
  exitView_->GetNode()->SetActive(true);
  exitView_->Show();
  KivAdsManager::showInterstitial(KivAdsManager::exit_game);
}

}  // namespace plenora
