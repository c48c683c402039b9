// Loading a level's picture as the gameplay scene does: from the assets folder through the
// resources manager (read, parse, validate), and parsing alone from text already in memory.
// Pictures: the largest shipped preset and a generated 20,000-triangle one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/assets/AssetLoader.h"
#include "engine/task/MainThread.h"
#include "puzzle/content/PuzzleResourcesManager.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace {

namespace fs = std::filesystem;
using namespace plenora;

struct Picture {
  fs::path root;
  std::string address;
  std::string text;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const Picture& LargestShipped() {
  static const Picture picture = [] {
    Picture p{fs::path(PLENORA_SOURCE_DIR) / "assets", "", ""};
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(p.root / "levels")) {
      const fs::path file = entry.path() / "preset.json";
      if (fs::exists(file) && fs::file_size(file) > largest) {
        largest = fs::file_size(file);
        p.address = "levels/" + entry.path().filename().string() + "/preset.json";
      }
    }
    p.text = ReadFile(p.root / p.address);
    return p;
  }();
  return picture;
}

const Picture& Generated() {
  static const Picture picture = [] {
    Picture p{fs::temp_directory_path() / "plenora-bench-content", "levels/generated/preset.json", ""};
    PuzzlePictureShape shape;
    shape.triangles = 20000;
    shape.segments = 20;
    p.text = PuzzlePresetReader::Write(PuzzlePresetGenerator::Generate(shape));
    fs::create_directories((p.root / p.address).parent_path());
    std::ofstream(p.root / p.address, std::ios::binary) << p.text;
    return p;
  }();
  return picture;
}

void Report(benchmark::State& state, const Picture& picture, std::size_t triangles) {
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["kilobytes"] = static_cast<double>(picture.text.size()) / 1024.0;
}

void ParsePicture(benchmark::State& state, const Picture& picture) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    auto preset = PuzzlePresetReader::Read(picture.text, picture.address);
    triangles = preset ? preset->triangles.size() : 0;
    benchmark::DoNotOptimize(preset);
  }
  if (triangles == 0) state.SkipWithError(("cannot read " + picture.address).c_str());
  Report(state, picture, triangles);
}

void LoadAllResources(benchmark::State& state, const Picture& picture) {
  engine::AssetLoader assets(picture.root);
  LevelPreset level;
  level.id = "bench";
  level.puzzleReference = picture.address;
  std::size_t triangles = 0;
  for (auto _ : state) {
    PuzzleResourcesManager resources(assets);
    auto task = resources.LoadAllResources(level);
    for (int frame = 0; frame < 1000 && !task.IsCompleted(); ++frame) engine::MainThread::RunPending();
    triangles = resources.Puzzle() ? resources.Puzzle()->triangles.size() : 0;
  }
  if (triangles == 0) state.SkipWithError(("cannot load " + picture.address).c_str());
  Report(state, picture, triangles);
}

void BM_ParseLargestShipped(benchmark::State& state) { ParsePicture(state, LargestShipped()); }
void BM_ParseGenerated20k(benchmark::State& state) { ParsePicture(state, Generated()); }
void BM_LoadLargestShipped(benchmark::State& state) { LoadAllResources(state, LargestShipped()); }
void BM_LoadGenerated20k(benchmark::State& state) { LoadAllResources(state, Generated()); }

BENCHMARK(BM_ParseLargestShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseGenerated20k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargestShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGenerated20k)->Unit(benchmark::kMillisecond);

}  // namespace
