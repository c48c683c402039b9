#include "frame/playgrounds/PlaygroundsManager.h"

#include "engine/log/Log.h"

namespace plenora {

PlaygroundsManager::PlaygroundsManager(std::shared_ptr<const PlaygroundsSettings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<PlaygroundsSettings>()) {}

void PlaygroundsManager::EnterPlayground(std::shared_ptr<Playground> playground, Callback onEntered) {
  engine::Log::Info("EnterPlayground");
  playground->LoadAsync([this, playground, onEntered](bool loaded) {
    if (loaded) {
      if (current_) current_->UnloadAsync({});
      current_ = playground;
    }
    if (onEntered) onEntered(loaded);
  });
}

}  // namespace plenora
