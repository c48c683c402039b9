// Loading a level's picture as the gameplay scene does: from the assets folder through the
// resources manager (read, decode, validate), and decoding alone from bytes already in memory;
// each from the JSON and from the compact file beside it. Pictures: the largest shipped preset
// and a generated 20,000-triangle one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/assets/AssetLoader.h"
#include "engine/task/MainThread.h"
#include "puzzle/content/PuzzleResourcesManager.h"
#include "puzzle/model/preset/PuzzlePresetBinary.h"
#include "puzzle/model/preset/PuzzlePresetGenerator.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace {

namespace fs = std::filesystem;
using namespace plenora;

// The picture in both forms, written to a folder of its own twice: "json/" holds preset.json
// alone (the load reads the JSON), "both/" holds preset.bin beside it (the load reads that).
struct Picture {
  // Serves as the assets folder of the load benchmarks, so level references are relative to it.
  fs::path root;
  std::string text;
  // Stays empty when the JSON text cannot be read.
  std::vector<std::uint8_t> bytes;
};

// Binary mode keeps the bytes as they are on disk, so the size reported later matches the file. A
// file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Derives the compact form from the JSON text itself, so both forms hold the same picture and
// their timings can be compared.
Picture Prepare(const std::string& name, std::string text) {
  // The text is moved into the picture here, so the code below must use p.text, not the emptied
  // parameter.
  Picture p{fs::temp_directory_path() / ("plenora-bench-content-" + name), std::move(text), {}};
  const auto preset = PuzzlePresetReader::TryRead(p.text);
  if (preset.preset) p.bytes = PuzzlePresetBinary::Write(*preset.preset);
  for (const char* form : {"json", "both"}) {
    const fs::path folder = p.root / "levels" / form;
    fs::create_directories(folder);
    std::ofstream(folder / "preset.json", std::ios::binary) << p.text;
  }
  std::ofstream(p.root / "levels/both/preset.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(p.bytes.data()), static_cast<std::streamsize>(p.bytes.size()));
  return p;
}

// Prepared once, on first use, then shared by the decode and load benchmarks. It is evaluated as
// their argument, before the timed loop starts.
const Picture& LargestShipped() {
  static const Picture picture = [] {
    const fs::path levels = fs::path(PLENORA_SOURCE_DIR) / "assets" / "levels";
    fs::path largest;
    for (const auto& entry : fs::directory_iterator(levels)) {
      const fs::path file = entry.path() / "preset.json";
      // Largest means the size of the JSON file, not the triangle count. Entries without a preset
      // are skipped, and the empty check must come before file_size, which throws for an empty
      // path. On a tie the first one found stays: sizes of 40, 90 and 90 KB pick the second.
      if (fs::exists(file) && (largest.empty() || fs::file_size(file) > fs::file_size(largest))) largest = file;
    }
    return Prepare("shipped", ReadFile(largest));
  }();
  return picture;
}

const Picture& Generated() {
  static const Picture picture = [] {
    PuzzlePictureShape shape;
    shape.triangles = 20000;
    shape.segments = 20;
    return Prepare("generated", PuzzlePresetReader::Write(PuzzlePresetGenerator::Generate(shape)));
  }();
  return picture;
}

// Called after the timed loop with the count of its last pass. Zero triangles marks the run as an
// error, so that a failed read does not pass for a very fast one. The size is in bytes: 2048 is
// shown as 2 kilobytes.
void Report(benchmark::State& state, std::size_t size, std::size_t triangles, const char* what) {
  if (triangles == 0) state.SkipWithError(what);
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["kilobytes"] = static_cast<double>(size) / 1024.0;
}

// The preset is created and destroyed inside the loop, so freeing it is timed as well. A null
// result counts as zero triangles, which Report turns into an error.
void DecodeJson(benchmark::State& state, const Picture& picture) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    auto preset = PuzzlePresetReader::Read(picture.text, "preset.json");
    triangles = preset ? preset->triangles.size() : 0;
    benchmark::DoNotOptimize(preset);
  }
  Report(state, picture.text.size(), triangles, "cannot read the JSON");
}

void DecodeBinary(benchmark::State& state, const Picture& picture) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    auto preset = PuzzlePresetBinary::Read(picture.bytes, "preset.bin");
    triangles = preset ? preset->triangles.size() : 0;
    benchmark::DoNotOptimize(preset);
  }
  Report(state, picture.bytes.size(), triangles, "cannot read the compact file");
}

// The asset loader is shared by the iterations, but the resources manager is new in each one, so
// no picture held by an earlier manager is reused.
void LoadAllResources(benchmark::State& state, const Picture& picture, const char* form) {
  engine::AssetLoader assets(picture.root);
  LevelPreset level;
  level.id = "bench";
  // Both forms ask for preset.json; what differs is whether the folder also holds preset.bin.
  level.puzzleReference = "levels/" + std::string(form) + "/preset.json";
  std::size_t triangles = 0;
  for (auto _ : state) {
    PuzzleResourcesManager resources(assets);
    auto task = resources.LoadAllResources(level);
    // Runs the main thread's pending work so the load can finish, at most 1000 times, so that a
    // load that never completes cannot hang the benchmark.
    for (int frame = 0; frame < 1000 && !task.IsCompleted(); ++frame) engine::MainThread::RunPending();
    triangles = resources.Puzzle() ? resources.Puzzle()->triangles.size() : 0;
  }
  // Reports the size of the file this form is meant to read: the JSON for "json", the compact file
  // for "both".
  const bool json = std::string(form) == "json";
  Report(state, json ? picture.text.size() : picture.bytes.size(), triangles, "cannot load the picture");
}

void BM_DecodeLargestShippedJson(benchmark::State& state) { DecodeJson(state, LargestShipped()); }
void BM_DecodeLargestShippedBinary(benchmark::State& state) { DecodeBinary(state, LargestShipped()); }
void BM_DecodeGenerated20kJson(benchmark::State& state) { DecodeJson(state, Generated()); }
void BM_DecodeGenerated20kBinary(benchmark::State& state) { DecodeBinary(state, Generated()); }
void BM_LoadLargestShippedJson(benchmark::State& state) { LoadAllResources(state, LargestShipped(), "json"); }
void BM_LoadLargestShippedBinary(benchmark::State& state) { LoadAllResources(state, LargestShipped(), "both"); }
void BM_LoadGenerated20kJson(benchmark::State& state) { LoadAllResources(state, Generated(), "json"); }
void BM_LoadGenerated20kBinary(benchmark::State& state) { LoadAllResources(state, Generated(), "both"); }

BENCHMARK(BM_DecodeLargestShippedJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLargestShippedBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGenerated20kJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGenerated20kBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargestShippedJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargestShippedBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGenerated20kJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGenerated20kBinary)->Unit(benchmark::kMillisecond);

}  // namespace
