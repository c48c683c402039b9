#include "app/GameScenes.h"

#include "board/controller/PuzzleAutoPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "game/startup/AppLoader.h"
#include "puzzle/content/ContentManager.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/complete/LevelCompleteTemplate.h"
#include "scenes/essentials/EssentialObjects.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/ui/UITemplates.h"
#include "services/remoteconfig/RemoteConfigInitializers.h"
#include "services/remoteconfig/WebRemoteConfigInitializer.h"

namespace plenora {
namespace {
// --level ID: the start sequence enters that level instead of the first playground.
void EnterLevel(const std::string& id, std::function<void(bool)> onEntered) {
  auto* content = Director::Content();
  // A config wins over a preset of the same id. Without content both lookups give null and the
  // call ends in the error below, where onEntered(false) still answers the waiting caller.
  if (LevelConfig* config = content ? content->GetLevelConfig(id) : nullptr) {
    Director::Playgrounds()->EnterGameplay(*config, std::move(onEntered));
    return;
  }
  if (const LevelPreset* preset = content ? content->GetLevelPreset(id) : nullptr) {
    Director::Playgrounds()->EnterGameplay(*preset, LevelType::Default, std::move(onEntered));
    return;
  }
  engine::Log::Error("--level: the build has no level '" + id + "'");
  onEntered(false);
}
}  // namespace

void GameScenes::RegisterAll(const Options& options) {
  RegisterRemoteConfigInitializers();
  if (!options.remoteConfigUrl.empty()) WebRemoteConfigInitializer::OverrideBaseAddress(options.remoteConfigUrl);
  PuzzleAutoPlayer::playEveryLevel() = options.autoplay;

  ui_templates::RegisterUITemplates();
  complete_templates::Register();
  EssentialObjects::Register();
  GameplayScene::Register();
  CollectionScene::Register();
  LoadingScene::Register([level = options.level](AppLoader& loader) {
    if (!level.empty())
      loader.SetFirstPlayground([level](std::function<void(bool)> onEntered) { EnterLevel(level, std::move(onEntered)); });
  });
}

engine::Task<void> GameScenes::OpenFirstScene() {
  auto scene = co_await engine::Scenes::LoadSceneAsync(std::string(LoadingScene::kAddress), true);
  if (!scene) engine::Log::Error("the loading scene did not open");
}

}  // namespace plenora
