#pragma once
// Runs the whole game for one set of options: picks the backend, installs the platform services,
// registers scenes and templates, opens the loading scene and steps frames until the end.
// main() calls it; end-to-end tests call it in-process with a temporary data folder.
#include <filesystem>
#include <functional>

#include "app/Options.h"

namespace plenora::engine {
class Backend;
class Engine;
}  // namespace plenora::engine

namespace plenora {

class GameApp {
 public:
  explicit GameApp(Options options) : options_(std::move(options)) {}

  // Called once the backend and the engine are up and before the first frame (tests script input
  // through it); then every frame after the engine stepped.
  void SetOnStarted(std::function<void(engine::Backend&, engine::Engine&)> onStarted) { onStarted_ = std::move(onStarted); }

  // Answers the process exit code.
  int Run();

  // The assets folder: --assets, else the installed game's share/plenora beside its bin/, else
  // an "assets" folder with settings beside or above the program (a build folder inside the
  // source tree finds the tree's), else ./assets.
  static std::filesystem::path FindAssets(const Options& options);

 private:
  Options options_;
  std::function<void(engine::Backend&, engine::Engine&)> onStarted_;
};

}  // namespace plenora
