#pragma once
// The level map: finds the scene's collection controller and builds the map on arrival.
#include <optional>

#include "frame/playgrounds/Playground.h"

namespace plenora {

class CollectionController;

class CollectionPlayground : public Playground {
 public:
  explicit CollectionPlayground(std::optional<PlaygroundSettings> settings);

  CollectionController* Collection() const { return collection_; }

  // A scene without a collection controller fails the entry (logged) rather than showing nothing.
  void LoadAdditionalObjects(Callback onLoaded) override;
  void UnloadAdditionalObjects(Callback onUnloaded) override;

 private:
  CollectionController* collection_ = nullptr;
};

}  // namespace plenora
