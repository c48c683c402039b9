/*
 * Looks up the collection controller in the scene, initializes it before reporting success, and
 * forgets it on unload.
 */
#include "game/playgrounds/CollectionPlayground.h"

#include "engine/log/Log.h"
#include "meta/collection/CollectionController.h"

namespace plenora {

CollectionPlayground::CollectionPlayground(std::optional<PlaygroundSettings> settings) { Settings(std::move(settings)); }

void CollectionPlayground::LoadAdditionalObjects(Callback onLoaded) {
  collection_ = GetObject<CollectionController>(true);
  if (!collection_) {
    engine::Log::Error("[CollectionPlayground] the collection scene has no collection controller");
    onLoaded(false);
    return;
  }
  collection_->Initialize();
  onLoaded(true);
}

void CollectionPlayground::UnloadAdditionalObjects(Callback onUnloaded) {
  // The pointer is only borrowed from the scene, so it is cleared rather than deleted, and
  // Collection() returns null from here on.
  collection_ = nullptr;
  onUnloaded(true);
}

}  // namespace plenora
