#include "frame/playgrounds/Playground.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/task/Awaitables.h"
#include "engine/task/FireAndForget.h"
#include "frame/InvalidOperationError.h"

namespace plenora {
namespace {
std::string Now() { return engine::FormatLocalDateTime(engine::Platform::Clock().LocalNow()); }
}  // namespace

void Playground::LoadAsync(Callback onLoaded) {
  if (isLoaded_) {
    if (onLoaded) onLoaded(true);
    return;
  }
  // A playground without settings cannot know its scene: the caller's entry fails loudly.
  if (!settings_) throw InvalidOperationError("Playground has no settings: its name is missing from the playgrounds settings");
  engine::FireAndForget(Load(shared_from_this(), std::move(onLoaded)), "playground load");
}

engine::Task<void> Playground::Load(std::shared_ptr<Playground> self, Callback onLoaded) {
  // What the screen being left has shown (a completion, a payment) is on disk before it can go.
  // Waiting here rather than over frames keeps a headless run the same run every time.
  engine::SavedFile::FinishAll();
  engine::Log::Info("LoadSceneAsync gameplay");
  engine::Scene scene = co_await engine::Scenes::LoadSceneAsync(self->settings_->sceneName, true);
  if (!scene) {
    self->isLoaded_ = false;
    if (onLoaded) onLoaded(false);
    co_return;
  }
  self->scene_ = scene;
  // The scene is active as soon as it is loaded; one frame lets its components wake.
  co_await engine::NextFrame();
  engine::Log::Info("LoadSceneAsync gameplay3");
  self->LoadAdditionalObjects([self, onLoaded](bool success) {
    if (!success) FireAndForget(engine::Scenes::UnloadSceneAsync(self->scene_), "unload failed playground");
    engine::Log::Info("isLoadedSuccessfully");
    self->isLoaded_ = success;
    if (onLoaded) onLoaded(success);
  });
}

void Playground::UnloadAsync(Callback onUnloaded) {
  if (!isLoaded_) {
    if (onUnloaded) onUnloaded(true);
    return;
  }
  // Cleared before any work starts, so a second UnloadAsync reports true at once instead of
  // unloading the scene twice.
  isLoaded_ = false;
  engine::Log::Info("UnloadAdditionalObjects" + Now());
  engine::Scene scene = scene_;
  UnloadAdditionalObjects([self = shared_from_this(), scene, onUnloaded](bool) {
    engine::FireAndForget(Unload(scene, onUnloaded), "playground unload");
  });
}

engine::Task<void> Playground::Unload(engine::Scene scene, Callback onUnloaded) {
  const bool unloaded = co_await engine::Scenes::UnloadSceneAsync(scene);
  engine::Log::Info("UnloadSceneAsync Completed" + Now());
  if (onUnloaded) onUnloaded(unloaded);
}

}  // namespace plenora
