// The Director's second phase: the managers that need the host's services (remote tuning,
// analytics) to be up. Kept apart from Configure, which needs nothing but the save file.
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "frame/InvalidOperationError.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "frame/host/DeviceInfo.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "game/playgrounds/GamePlaygroundFactory.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "services/audio/SoundsManager.h"
#include "services/host/AppHost.h"
#include "services/notifications/NotificationsManager.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/styles/PlayerStyle.h"
#include "tutorials/TutorialController.h"

namespace plenora {

void Director::Initialize() {
  if (!globalSettings_) throw InvalidOperationError("Director isn't configured!");
  auto& remote = *AppHost::RemoteConfig();
  playgrounds_ = std::make_shared<PlaygroundsManager>(globalSettings_->playgroundsSettings,
                                                      std::make_shared<GamePlaygroundFactory>());
  content_ = std::make_shared<ContentManager>(globalSettings_->contentSettings, remote);
  sounds_ = std::make_shared<SoundsManager>(globalSettings_->soundsSettings);
  ui_ = std::make_shared<UIManager>(globalSettings_->uiSettings);
  tutorial_ = std::make_shared<TutorialController>();
  levelCatalogue_ = content_;
  tutorialState_ = tutorial_;
  deviceInfo_ = std::make_shared<plenora::DeviceInfo>();
  deviceInfo_->UpdateRatioData();

  if (!inventory_) engine::Log::Info("Inventory = null");
  // The player's own choice in the settings wins over the remote style.
  std::string style;
  if (inventory_ && (PlayerStyle::TryGetChoice(style) || remote.TryGetValue("style", style))) inventory_->Style(style);

  bool notificationsEnabled = false;
  remote.TryGetValue("is_push_notifications_enabled", notificationsEnabled);
  if (notificationsEnabled)
    notifications_ = std::make_shared<NotificationsManager>(engine::Platform::Notifications(), NotificationsManager::Today());

  // The ranks come with the settings asset; a Director configured without them reads them here.
  if (!globalSettings_->ranksCollection) globalSettings_->ranksCollection = UserRanksCollection::Load();
  ModifyRanksCollection(content_->RanksSettings(), *globalSettings_->ranksCollection);

  if (auto* engine = engine::Engine::Current()) engine->SetTargetFrameRate(60);
}

}  // namespace plenora
