// How long a durable replacement of player data takes (write, fsync, rename, fsync the folder):
// the save workers pay it off the frame. Outside a frame loop, as here, the key-value store
// writes before its setter returns.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/FileKeyValueStore.h"

namespace {

using namespace plenora::engine;

std::filesystem::path BenchFolder() {
  auto folder = std::filesystem::temp_directory_path() /
                ("plenora-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  return folder;
}

void AtomicReplace(benchmark::State& state) {
  const auto folder = BenchFolder();
  const std::string content(static_cast<std::size_t>(state.range(0)), 'A');
  for (auto _ : state) {
    benchmark::DoNotOptimize(AtomicFile::TryReplace(folder / "GameData", content));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(folder);
}
// A fresh save file is a few hundred bytes; a long-played one with many levels some tens of KB.
BENCHMARK(AtomicReplace)->Arg(512)->Arg(16 << 10)->Arg(128 << 10)->Unit(benchmark::kMicrosecond);

void KeyValueStoreSet(benchmark::State& state) {
  const auto folder = BenchFolder();
  FileKeyValueStore store(folder / "prefs.json");
  for (int i = 0; i < 20; ++i) store.SetInt("key" + std::to_string(i), i);
  int value = 0;
  for (auto _ : state) store.SetInt("LevelStartToday", ++value);
  std::filesystem::remove_all(folder);
}
BENCHMARK(KeyValueStoreSet)->Unit(benchmark::kMicrosecond);

}  // namespace
