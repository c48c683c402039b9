// Saving and loading a well-played save: 500 completed levels and 50 levels in progress.
// "Encode"/"Decode" leave out the file, so the disk's flush cost can be told apart.
// "SaveRequest" is what the frame pays for a save inside the frame loop (the change asks, the
// frame hands a snapshot to the worker); "SaveToFile" is the durable write the worker then does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/platform/storage/DataFolder.h"
#include "frame/host/ObfuscationUtils.h"
#include "progress/Inventory.h"

using namespace plenora;

namespace {

// Creates a unique folder and points the process-wide data folder at it, so saves stay away from
// real player data. It also silences the log's echo. The destructor removes only the folder.
struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plenora-bench-save-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so it needs a writable string rather
    // than a literal.
    path = mkdtemp(pattern.data());
    engine::DataFolder::Use(path);
    engine::Log::SetEchoToStderr(false);
  }
  ~BenchFolder() { std::filesystem::remove_all(path); }
};

// Returns a new inventory on each call, while the static folder is shared by the benchmarks and
// lasts until the program exits.
std::shared_ptr<Inventory> PlayedInventory() {
  static const BenchFolder folder;
  auto inventory = Inventory::DeserializeWithData("{}");
  for (int i = 0; i < 500; ++i) inventory->CompleteLevel("level_" + std::to_string(i), false);
  // Ids 500 to 549 do not overlap the completed ones; each gets three finished segments, 12 undos
  // and one finger zoom.
  for (int i = 500; i < 550; ++i) {
    const std::string id = "level_" + std::to_string(i);
    for (int k = 0; k < 3; ++k) inventory->IncreaseLevelCompletedSegments(id, false);
    inventory->UpdateLevelTotalUndos(id, 12, false);
    inventory->IncreaseLevelTotalZoomsFingers(id, false);
  }
  return inventory;
}

void BM_SaveRequest(benchmark::State& state) {
  engine::Engine engine;  // saves leave the frame only inside a frame loop
  auto inventory = PlayedInventory();
  int money = 0;
  for (auto _ : state) {
    inventory->Money(++money);
    engine::SavedFile::FlushAll();  // the next frame's hand-over, here at once
  }
  engine::SavedFile::FinishAll();  // outside the timed loop
}
BENCHMARK(BM_SaveRequest)->Unit(benchmark::kMicrosecond);

void BM_SaveToFile(benchmark::State& state) {
  auto inventory = PlayedInventory();
  for (auto _ : state) inventory->Serialize(Inventory::DataPath());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(Inventory::DataPath()));
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
  PlayedInventory()->Serialize(Inventory::DataPath());
  for (auto _ : state) benchmark::DoNotOptimize(Inventory::Deserialize(Inventory::DataPath()));
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state) {
  auto inventory = PlayedInventory();
  for (auto _ : state) benchmark::DoNotOptimize(ObfuscationUtils::ObfuscateBase64(inventory->ToJson()));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

void BM_Decode(benchmark::State& state) {
  // Holds the encoded text itself, not a path. It is made once, outside the timing.
  const std::string file = ObfuscationUtils::ObfuscateBase64(PlayedInventory()->ToJson());
  for (auto _ : state)
    benchmark::DoNotOptimize(Inventory::DeserializeWithData(ObfuscationUtils::DeobfuscateBase64(file)));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

}  // namespace
