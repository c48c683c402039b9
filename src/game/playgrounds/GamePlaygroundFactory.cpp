/*
 * Builds the playgrounds that the frame asks for through its factory interface. A level given by
 * its config is first resolved to a preset, then handed to the overload that takes a preset
 * directly.
 */
#include "game/playgrounds/GamePlaygroundFactory.h"

#include "engine/log/Log.h"
#include "frame/director/Director.h"
#include "game/playgrounds/CollectionPlayground.h"
#include "game/playgrounds/GameplayPlayground.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelConfig.h"
#include "tutorials/TutorialController.h"

namespace plenora {

std::shared_ptr<Playground> GamePlaygroundFactory::MakeCollection(std::optional<PlaygroundSettings> settings) {
  return std::make_shared<CollectionPlayground>(std::move(settings));
}

std::shared_ptr<Playground> GamePlaygroundFactory::MakeGameplay(const LevelConfig& config) {
  const auto* content = Director::Content();
  const LevelPreset* preset = content ? content->GetLevelPreset(config.id) : nullptr;
  // A tutorial preset replaces the content's preset for the same id, and can also serve when the
  // content has none. If the chosen one is null, the caller gets a null playground and must handle
  // it.
  if (const auto* tutorial = Director::Tutorial(); tutorial && tutorial->IsTutorialLevelAvailable(config.id))
    preset = tutorial->GetTutorialLevelPreset(config.id);
  if (!preset) {
    engine::Log::Error("EnterGameplay: no level preset for '" + config.id + "'");
    return nullptr;
  }
  return MakeGameplay(*preset, config.type);
}

std::shared_ptr<Playground> GamePlaygroundFactory::MakeGameplay(const LevelPreset& preset, LevelType levelType) {
  return std::make_shared<GameplayPlayground>(preset, levelType);
}

}  // namespace plenora
