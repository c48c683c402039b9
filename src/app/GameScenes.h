#pragma once
// Registers every scene and template of the game and opens the first scene.
#include "app/Options.h"
#include "engine/task/Task.h"

namespace plenora {

struct GameScenes {
  static void RegisterAll(const Options& options);
  static engine::Task<void> OpenFirstScene();
};

}  // namespace plenora
