#include "app/GameScenes.h"

#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "scenes/loading/LoadingScene.h"

namespace plenora {

void GameScenes::RegisterAll(const Options&) { LoadingScene::Register(); }

engine::Task<void> GameScenes::OpenFirstScene() {
  auto scene = co_await engine::Scenes::LoadSceneAsync(std::string(LoadingScene::kAddress), true);
  if (!scene) engine::Log::Error("the loading scene did not open");
}

}  // namespace plenora
