#pragma once
// The game's places for the frame's PlaygroundsManager: the level map and a level's board.
#include "frame/playgrounds/PlaygroundsManager.h"

namespace plenora {

class GamePlaygroundFactory : public IPlaygroundFactory {
 public:
  std::shared_ptr<Playground> MakeCollection(std::optional<PlaygroundSettings> settings) override;
  std::shared_ptr<Playground> MakeGameplay(const LevelConfig& config) override;
  std::shared_ptr<Playground> MakeGameplay(const LevelPreset& preset, LevelType levelType) override;
};

}  // namespace plenora
