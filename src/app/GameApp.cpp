#include "app/GameApp.h"

#include <cstdlib>
#include <memory>

#include "app/AutoPilot.h"
#include "app/GameScenes.h"
#include "devtools/DevTools.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/platform/clock/GameClock.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/render/Fonts.h"
#include "engine/random/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "meta/collection/UIBottomOverlayScreen.h"
#include "engine/task/FireAndForget.h"

namespace plenora {

namespace fs = std::filesystem;

fs::path GameApp::FindAssets(const Options& options) {
  if (!options.assetsDir.empty()) return fs::path(options.assetsDir);
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
#ifdef PLENORA_INSTALLED_ASSETS
  // An installed game keeps its assets at a fixed place relative to the program (share/plenora).
  if (!error) {
    const fs::path installed = (exe.parent_path() / PLENORA_INSTALLED_ASSETS).lexically_normal();
    if (fs::exists(installed / "settings")) return installed;
  }
#endif
  for (fs::path dir = error ? fs::current_path() : exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "assets" / "settings")) return dir / "assets";
    if (dir == dir.root_path()) break;
  }
  return fs::current_path() / "assets";
}

int GameApp::Run() {
  using namespace engine;
  if (!options_.logFile.empty() && !Log::OpenFile(options_.logFile))
    Log::Warning("cannot open the log file " + options_.logFile + "; logging to stderr only");
  if (options_.seed) Random::Seed(*options_.seed);
  if (options_.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);

  DataFolder::Use(options_.dataDir);
  const fs::path assets = FindAssets(options_);
  Log::Info("assets: " + assets.string() + ", data: " + DataFolder::Path().string());
  Platform::UseAssets(std::make_shared<AssetLoader>(assets));
  if (options_.now) {
    Platform::UseClock(std::make_shared<GameClock>(*options_.now));
    Log::Info("the game clock starts at " + FormatLocalDateTime(*options_.now));
  }

  if (options_.dailyTab) UIBottomOverlayScreen::isCollection() = false;

  std::unique_ptr<Backend> backend;
  if (options_.headless) {
    HeadlessOptions h;
    h.width = options_.windowWidth;
    h.height = options_.windowHeight;
    h.frameTime = static_cast<float>(options_.fixedDt);
    backend = std::make_unique<HeadlessBackend>(h);
  } else {
    SdlOptions s;
    s.width = options_.windowWidth;
    s.height = options_.windowHeight;
    s.fullscreen = options_.fullscreen;
    backend = std::make_unique<SdlBackend>(s);
  }
  if (!backend->IsReady()) {
    Log::Error(options_.headless ? "the offscreen renderer could not start"
                                 : "no window could be opened (is there a display?); try --headless");
    return 1;
  }

  int exitCode = 0;
  {
    Engine engine;
    backend->Attach(engine);
    devtools::DevTools devTools(*backend, options_.dev);
    GameScenes::RegisterAll(options_);
    if (options_.autoplay) {
      auto* pilot = engine.KeptRoot()->CreateChild("AutoPilot")->AddComponent<AutoPilot>();
      backend->SetInputFeed([pilot](InputState& state) { pilot->Feed(state); });
    }
    FireAndForget(GameScenes::OpenFirstScene(), "open the loading scene");
    if (onStarted_) onStarted_(*backend, engine);
    backend->Run(engine, options_.frames);
    exitCode = engine.ExitCode();
    backend->SetInputFeed({});  // the pilot goes with the engine
    if (!options_.screenshot.empty()) {
      if (backend->SaveScreenshot(options_.screenshot)) {
        Log::Info("screenshot: " + options_.screenshot);
      } else {
        exitCode = 1;
      }
    }
  }
  // The frames are over: what the last ones changed goes to disk now, and the save workers end.
  SavedFile::CloseAll();
  Fonts::CloseAll();  // while the renderer that holds the text textures still stands
  Platform::Reset();
  return exitCode;
}

}  // namespace plenora
