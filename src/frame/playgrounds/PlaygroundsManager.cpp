/*
 * Turns a request for a place into a Playground object and swaps it in. The collection and
 * gameplay entries choose the settings or the level preset, and all of them end in
 * EnterPlayground. That one loads the new playground and touches current_ only when the load
 * reports success.
 */
#include "frame/playgrounds/PlaygroundsManager.h"

#include "engine/log/Log.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/CollectionPlayground.h"
#include "frame/playgrounds/GameplayPlayground.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelConfig.h"
#include "tutorials/TutorialController.h"

namespace plenora {

// Null settings become an empty list, so settings_ can be dereferenced everywhere without a check.
PlaygroundsManager::PlaygroundsManager(std::shared_ptr<const PlaygroundsSettings> settings)
    : settings_(settings ? std::move(settings) : std::make_shared<PlaygroundsSettings>()) {}

void PlaygroundsManager::EnterPlayground(std::shared_ptr<Playground> playground, Callback onEntered) {
  engine::Log::Info("EnterPlayground");
  // LoadAsync throws at once for a playground without settings; then onEntered is not called and
  // current_ stays.
  playground->LoadAsync([this, playground, onEntered](bool loaded) {
    if (loaded) {
      // Nobody waits for the old scene to go. UnloadAsync holds its own reference, so replacing
      // current_ on the next line does not destroy the old playground in mid-unload.
      if (current_) current_->UnloadAsync({});
      current_ = playground;
    }
    // Reported after the swap, so the callback already sees the new playground as the current one.
    if (onEntered) onEntered(loaded);
  });
}

void PlaygroundsManager::EnterCollection(Callback onEntered) {
  std::optional<PlaygroundSettings> settings;
  if (const auto* s = settings_->GetSettings("Collection")) settings = *s;
  EnterPlayground(std::make_shared<CollectionPlayground>(settings), std::move(onEntered));
}

void PlaygroundsManager::EnterGameplay(const LevelConfig& config, Callback onEntered) {
  const auto* content = Director::Content();
  const LevelPreset* preset = content ? content->GetLevelPreset(config.id) : nullptr;
  // The tutorial's answer replaces the content's preset even when it is null, which then ends in
  // the error below.
  if (const auto* tutorial = Director::Tutorial(); tutorial && tutorial->IsTutorialLevelAvailable(config.id))
    preset = tutorial->GetTutorialLevelPreset(config.id);
  if (!preset) {
    engine::Log::Error("EnterGameplay: no level preset for '" + config.id + "'");
    if (onEntered) onEntered(false);
    return;
  }
  EnterGameplay(*preset, config.type, std::move(onEntered));
}

void PlaygroundsManager::EnterGameplay(const LevelPreset& preset, LevelType levelType, Callback onEntered) {
  EnterPlayground(std::make_shared<GameplayPlayground>(preset, levelType), std::move(onEntered));
}

}  // namespace plenora
