/*
 * Gets a playground from the factory, loads it beside the current one, and swaps the two only once
 * loading reports success. The factory-backed entries all end in EnterPlayground, while a missing
 * factory or a null playground stops them early with false.
 */
#include "frame/playgrounds/PlaygroundsManager.h"

#include "engine/log/Log.h"

namespace plenora {

// Null settings become an empty set, because Settings() and EnterCollection dereference the
// pointer unchecked.
PlaygroundsManager::PlaygroundsManager(std::shared_ptr<const PlaygroundsSettings> settings,
                                       std::shared_ptr<IPlaygroundFactory> factory)
    : settings_(settings ? std::move(settings) : std::make_shared<PlaygroundsSettings>()),
      factory_(std::move(factory)) {}

void PlaygroundsManager::EnterPlayground(std::shared_ptr<Playground> playground, Callback onEntered) {
  engine::Log::Info("EnterPlayground");
  playground->LoadAsync([this, playground, onEntered](bool loaded) {
    if (loaded) {
      // The scene unload works on its own copy of the scene handle, so it can finish after
      // current_ lets go of the old playground.
      if (current_) current_->UnloadAsync({});
      current_ = playground;
    }
    if (onEntered) onEntered(loaded);
  });
}

void PlaygroundsManager::EnterCollection(Callback onEntered) {
  std::optional<PlaygroundSettings> settings;
  // With no such entry the factory receives nullopt.
  if (const auto* s = settings_->GetSettings("Collection")) settings = *s;
  auto playground = factory_ ? factory_->MakeCollection(settings) : nullptr;
  if (!playground) {
    engine::Log::Error("EnterCollection: no playground factory");
    if (onEntered) onEntered(false);
    return;
  }
  EnterPlayground(std::move(playground), std::move(onEntered));
}

void PlaygroundsManager::EnterGameplay(const LevelConfig& config, Callback onEntered) {
  auto playground = factory_ ? factory_->MakeGameplay(config) : nullptr;
  if (!playground) {
    if (onEntered) onEntered(false);
    return;
  }
  EnterPlayground(std::move(playground), std::move(onEntered));
}

void PlaygroundsManager::EnterGameplay(const LevelPreset& preset, LevelType levelType, Callback onEntered) {
  auto playground = factory_ ? factory_->MakeGameplay(preset, levelType) : nullptr;
  if (!playground) {
    if (onEntered) onEntered(false);
    return;
  }
  EnterPlayground(std::move(playground), std::move(onEntered));
}

}  // namespace plenora
