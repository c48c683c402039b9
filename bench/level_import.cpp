// The level import tool on shipped pictures: a map level of 400 triangles (should stay well under
// a second), a small level in shape mode, and a large one of 2,000 triangles; each from the SVG to
// the checked preset, as one entry of a manifest batch costs.
#include <benchmark/benchmark.h>

#include "Batch.h"
#include "LevelCheck.h"
#include "LevelImport.h"

namespace {

using namespace plenora;
using namespace plenora::levelimport;

void Import(benchmark::State& state, const char* art) {
  ImportOptions options;
  options.source = std::string(PLENORA_SOURCE_DIR) + "/assets/art/" + art;
  options.mesh.triangles = static_cast<int>(state.range(0));
  SettleModes(options, false, false, false);
  for (auto _ : state) {
    std::string error;
    const auto preset = ImportPicture(options, error);
    if (!preset || !CheckPreset(*preset).passed) state.SkipWithError("the import failed");
    benchmark::DoNotOptimize(preset);
  }
}

void BM_ImportFox(benchmark::State& state) { Import(state, "fox.svg"); }
void BM_ImportCastle(benchmark::State& state) { Import(state, "castle.svg"); }

BENCHMARK(BM_ImportFox)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCastle)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
