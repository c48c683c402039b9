// A frame of the gameplay scene (update and drawing on the headless backend) with a finished
// picture of 500 and of 5,000 triangles on the board: every line, triangle and marker drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "board/view/PuzzleView.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "progress/Inventory.h"
#include "puzzle/controller/PuzzleController.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"
#include "scenes/gameplay/GameplayScene.h"

namespace {
using namespace plenora;

void BM_GameplayFrame(benchmark::State& state) {
  const int triangles = static_cast<int>(state.range(0));
  const auto folder = std::filesystem::temp_directory_path() / ("plenora-bench-board-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "assets/levels/bench");
  PuzzlePreset preset = PuzzlePresetGenerator::Generate({.triangles = triangles, .segments = 1});
  preset.maxZoom = 1;
  std::ofstream(folder / "assets/levels/bench/preset.json") << PuzzlePresetReader::Write(preset);

  engine::DataFolder::Use(folder / "data");
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(folder / "assets"));
  engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
  engine::Platform::UseAudio(std::make_shared<engine::RecordingAudio>());
  engine::Platform::UseHaptics(std::make_shared<engine::RecordingHaptics>());
  Director::Configure(GlobalSettings{});
  Director::Inventory()->CompleteTutorial("onboarding");
  {
    engine::Engine engine;
    engine::HeadlessBackend backend;
    backend.Attach(engine);
    GameplayScene::Register();
    auto load = engine::Scenes::LoadSceneAsync(std::string(GameplayScene::kAddress), true);
    while (!load.IsCompleted()) backend.Run(engine, 1);
    auto* controller = load.Result().Root()->GetComponentInChildren<PuzzleController>();
    LevelPreset level;
    level.id = "bench";
    level.puzzleReference = "levels/bench/preset.json";
    auto init = controller->Initialize(level);
    while (!init.IsCompleted()) backend.Run(engine, 1);
    Puzzle& puzzle = *controller->Data();
    for (const auto& v : puzzle.Preset().vertices)
      for (const auto& segment : v.requiredConnections)
        for (int n : segment.list) puzzle.TryAddConnection(v.index, n, true, true);
    backend.Run(engine, 60);  // fill animations and the camera settle

    for (auto _ : state) backend.Run(engine, 1);
    state.counters["drawn_triangles"] = backend.LastFrameStats().triangles;
    state.counters["lines"] = static_cast<double>(controller->View()->Lines().size());
  }
  Director::Destroy();
  engine::Platform::Reset();
  engine::DataFolder::Use({});
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameplayFrame)->Arg(500)->Arg(5000)->ArgNames({"triangles"})->Unit(benchmark::kMillisecond);

}  // namespace
