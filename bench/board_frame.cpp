// A frame of the gameplay scene on the headless backend with a picture of 500 and of 5,000
// triangles on the board, split into the update work (everything but drawing) and the drawing:
// finished (every line and triangle drawn, markers gone) and half drawn (live markers, lines
// without their triangles).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "board/controller/PuzzleController.h"
#include "board/view/PuzzleView.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/render/Renderer.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "progress/Inventory.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"
#include "scenes/gameplay/GameplayScene.h"

namespace {
using namespace plenora;

enum class Measure { Frame, Update, Draw };

void RunBoard(benchmark::State& state, Measure measure) {
  const int triangles = static_cast<int>(state.range(0));
  const bool finished = state.range(1) != 0;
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
    // Half drawn: every other vertex's lines, so that most triangles miss a side.
    for (const auto& v : puzzle.Preset().vertices) {
      if (!finished && v.index % 2 == 1) continue;
      for (const auto& segment : v.requiredConnections)
        for (int n : segment.list) puzzle.TryAddConnection(v.index, n, Puzzle::ConnectionChecks::All());
    }
    backend.Run(engine, 60);  // fill animations and the camera settle

    if (measure == Measure::Update) engine.SetDrawHook({});
    for (auto _ : state) {
      if (measure == Measure::Draw) {
        backend.DrawFrame();
      } else {
        backend.Run(engine, 1);
      }
    }
    backend.DrawFrame();
    state.counters["drawn_triangles"] = backend.LastFrameStats().triangles;
    state.counters["graphics"] = backend.LastFrameStats().graphics;
    state.counters["draw_calls"] = backend.GetRenderer().DrawCalls();
    state.counters["lines"] = static_cast<double>(controller->View()->Lines().size());
  }
  Director::Destroy();
  engine::Platform::Reset();
  engine::DataFolder::Use({});
  std::filesystem::remove_all(folder);
}

void BM_BoardFrame(benchmark::State& state) { RunBoard(state, Measure::Frame); }
void BM_BoardUpdate(benchmark::State& state) { RunBoard(state, Measure::Update); }
void BM_BoardDraw(benchmark::State& state) { RunBoard(state, Measure::Draw); }

#define BOARD_CASES(name) \
  BENCHMARK(name)->ArgsProduct({{500, 5000}, {1, 0}})->ArgNames({"triangles", "finished"})->Unit(benchmark::kMillisecond)
BOARD_CASES(BM_BoardFrame);
BOARD_CASES(BM_BoardUpdate);
BOARD_CASES(BM_BoardDraw);

}  // namespace
