// The gameplay scene on the headless backend with large pictures on the board: a frame split into
// the update work (everything but drawing) and the drawing, for a finished board (every line and
// triangle drawn, markers gone) and a half-drawn one (live markers, lines without their
// triangles); the update while lines are being drawn; and opening a level, whose longest frame
// is what the player sees as a stall.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>
#include <utility>
#include <vector>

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
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"
#include "scenes/gameplay/GameplayScene.h"

namespace {
using namespace plenora;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// A level folder with the picture as the game ships it (preset.json and preset.bin).
class BenchLevel {
 public:
  explicit BenchLevel(int triangles) {
    folder = std::filesystem::temp_directory_path() /
             ("plenora-bench-board-" + std::to_string(::getpid()) + "-" + std::to_string(triangles));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "assets/levels/bench");
    PuzzlePreset preset = PuzzlePresetGenerator::Generate({.triangles = triangles, .segments = 1});
    preset.maxZoom = 1;
    std::ofstream(folder / "assets/levels/bench/preset.json") << PuzzlePresetReader::Write(preset);
    const auto bin = PuzzlePresetBinary::Write(preset);
    std::ofstream(folder / "assets/levels/bench/preset.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));
    engine::DataFolder::Use(folder / "data");
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(folder / "assets"));
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    engine::Platform::UseAudio(std::make_shared<engine::RecordingAudio>());
    engine::Platform::UseHaptics(std::make_shared<engine::RecordingHaptics>());
    Director::Configure(GlobalSettings{});
    Director::Inventory()->CompleteTutorial("onboarding");
    GameplayScene::Register();
  }
  ~BenchLevel() {
    Director::Destroy();
    engine::Platform::Reset();
    engine::DataFolder::Use({});
    std::filesystem::remove_all(folder);
  }

  // Loads the gameplay scene and the level into it; answers the controller. Every frame's wall
  // time goes to `frames` when given.
  PuzzleController* Open(engine::Engine& engine, engine::HeadlessBackend& backend, std::vector<double>* frames = nullptr) {
    auto step = [&] {
      const auto start = Clock::now();
      backend.Run(engine, 1);
      if (frames) frames->push_back(Milliseconds(Clock::now() - start));
    };
    auto load = engine::Scenes::LoadSceneAsync(std::string(GameplayScene::kAddress), true);
    while (!load.IsCompleted()) step();
    scene = load.Result();
    auto* controller = scene.Root()->GetComponentInChildren<PuzzleController>();
    LevelPreset level;
    level.id = "bench";
    level.puzzleReference = "levels/bench/preset.json";
    auto init = controller->Initialize(level);
    while (!init.IsCompleted()) step();
    for (int i = 0; i < 40; ++i) step();  // the camera settles; anything spread over frames ends
    return controller;
  }
  void Close(engine::Engine& engine, engine::HeadlessBackend& backend) {
    auto unload = engine::Scenes::UnloadSceneAsync(scene);
    while (!unload.IsCompleted()) backend.Run(engine, 1);
  }

 private:
  std::filesystem::path folder;
  engine::Scene scene;
};

// Every other vertex's lines: most triangles miss a side. Answers the lines left out, in order.
std::vector<std::pair<int, int>> DrawHalf(Puzzle& puzzle, bool finished) {
  std::vector<std::pair<int, int>> missing;
  for (const auto& v : puzzle.Preset().vertices) {
    for (const auto& segment : v.requiredConnections)
      for (int n : segment.list) {
        if (!finished && v.index % 2 == 1) {
          if (n > v.index && n % 2 == 1) missing.emplace_back(v.index, n);  // not drawn from the other end
          continue;
        }
        puzzle.TryAddConnection(v.index, n, Puzzle::ConnectionChecks::All());
      }
  }
  return missing;
}

// Frame runs whole backend frames, Update runs the same frames with an empty draw hook, and Draw
// calls DrawFrame alone, without stepping the engine.
enum class Measure { Frame, Update, Draw };

void RunBoard(benchmark::State& state, Measure measure) {
  const int triangles = static_cast<int>(state.range(0));
  const bool finished = state.range(1) != 0;
  BenchLevel level(triangles);
  {
    engine::Engine engine;
    engine::HeadlessBackend backend;
    backend.Attach(engine);
    PuzzleController* controller = level.Open(engine, backend);
    Puzzle& puzzle = *controller->Data();
    auto missing = DrawHalf(puzzle, finished);
    backend.Run(engine, 60);  // fill animations end

    if (measure == Measure::Update) engine.SetDrawHook({});
    std::vector<double> frames;
    std::size_t next = 0;
    for (auto _ : state) {
      if (measure == Measure::Draw) {
        backend.DrawFrame();
        continue;
      }
      // The player draws: a line a frame while any is missing; the board answers within the frame.
      const auto start = Clock::now();
      if (measure == Measure::Update && next < missing.size()) {
        puzzle.TryAddConnection(missing[next].first, missing[next].second, Puzzle::ConnectionChecks::All());
        ++next;
      }
      backend.Run(engine, 1);
      frames.push_back(Milliseconds(Clock::now() - start));
    }
    if (!frames.empty()) {
      state.counters["p50_ms"] = Percentile(frames, 0.5);
      state.counters["p90_ms"] = Percentile(frames, 0.9);
    }
    backend.DrawFrame();
    state.counters["drawn_triangles"] = backend.LastFrameStats().triangles;
    state.counters["graphics"] = backend.LastFrameStats().graphics;
    state.counters["draw_calls"] = backend.GetRenderer().DrawCalls();
    state.counters["lines"] = static_cast<double>(controller->View()->Lines().size());
  }
}

void BM_BoardFrame(benchmark::State& state) { RunBoard(state, Measure::Frame); }
void BM_BoardUpdate(benchmark::State& state) { RunBoard(state, Measure::Update); }
void BM_BoardDraw(benchmark::State& state) { RunBoard(state, Measure::Draw); }

BENCHMARK(BM_BoardDraw)
    ->ArgsProduct({{5000, 20000}, {0, 1}})
    ->ArgNames({"triangles", "finished"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrame)
    ->ArgsProduct({{500, 5000}, {0, 1}})
    ->ArgNames({"triangles", "finished"})
    ->Unit(benchmark::kMillisecond);
// While lines are drawn: one new line each frame, so the board changes as in play.
BENCHMARK(BM_BoardUpdate)
    ->Args({5000, 0})
    ->ArgNames({"triangles", "finished"})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

void BM_OpenLevel(benchmark::State& state) {
  BenchLevel level(static_cast<int>(state.range(0)));
  engine::Engine engine;
  engine::HeadlessBackend backend;
  backend.Attach(engine);
  double longest = 0;
  for (auto _ : state) {
    std::vector<double> frames;
    level.Open(engine, backend, &frames);
    state.PauseTiming();
    longest = std::max(longest, *std::max_element(frames.begin(), frames.end()));
    level.Close(engine, backend);
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_OpenLevel)->Arg(20000)->ArgNames({"triangles"})->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
