// A frame of the level map while the player scrolls through it: 300 levels in 30 blocks, every
// one finished (so every button near the screen loads, draws and later drops its picture),
// with and without drawing. A smooth map keeps its slow frames near its usual ones: the
// median and the 99th percentile frame are reported beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>
#include <memory>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/ScrollList.h"
#include "frame/director/Director.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "game/playgrounds/CollectionPlayground.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "meta/collection/CollectionController.h"
#include "progress/Inventory.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/ui/UITemplates.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace {
using namespace plenora;

// The same ten ids feed both sides of the setup: Progression repeats them in 30 blocks to form the
// map, and ScrollMap marks them completed in the inventory. ScrollMap then enters the collection,
// moves its scroll list a fixed step per iteration and times the frame that follows. The
// process-wide services are set up before the map opens and taken down in reverse order, so the
// next run starts afresh.
const char* const kLevels[] = {"crystal", "heart", "fish", "apple", "house", "mushroom", "icecream", "catface",
                               "sunset", "tulip"};

class Progression final : public IRemoteConfig {
 public:
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override {
    // Any other key is refused with the target left untouched.
    if (key != "levels_progression") return false;
    nlohmann::json blocks = nlohmann::json::array();
    for (int b = 0; b < 30; ++b) {
      nlohmann::json levels = nlohmann::json::array();
      for (const char* id : kLevels) levels.push_back({{"id", id}});
      blocks.push_back({{"name", std::to_string(b + 1)}, {"completeLevelsRequired", 0}, {"levels", levels}});
    }
    return target.TryAssign(nlohmann::json{{"name", "bench"}, {"blocks", blocks}});
  }
};

void ScrollMap(benchmark::State& state, bool draw) {
  // The process id keeps simultaneous runs apart, and clearing the folder first drops whatever an
  // earlier run left under the same id.
  const auto folder = std::filesystem::temp_directory_path() / ("plenora-bench-map-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  engine::DataFolder::Use(folder);
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(std::string(PLENORA_SOURCE_DIR) + "/assets"));
  engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
  engine::Platform::UseAudio(std::make_shared<engine::RecordingAudio>());
  engine::Platform::UseHaptics(std::make_shared<engine::RecordingHaptics>());
  AppHost::Reset();
  AppHost::SetRemoteConfig(std::make_shared<Progression>());
  AppHost::Configure();
  {
    // The inner scope destroys the engine and backend before the host and platform are reset
    // below.
    engine::Engine engine;
    engine::HeadlessBackend backend;
    backend.Attach(engine);
    if (!draw) engine.SetDrawHook({});
    Director::Configure(GlobalSettingsAsset::Load());
    for (const char* tutorial : {"onboarding", "collection"}) Director::Inventory()->CompleteTutorial(tutorial);
    // Ten calls finish all 300 entries, since completion goes by id and each block lists the same
    // ids.
    for (const char* id : kLevels) Director::Inventory()->CompleteLevel(id, false);
    Director::Initialize();
    ui_templates::RegisterUITemplates();
    CollectionScene::Register();
    bool entered = false;
    // The callback writes to a local by reference, so the loop below must see it set before the
    // function moves on.
    Director::Playgrounds()->EnterCollection([&](bool ok) { entered = ok; });
    while (!entered) backend.Run(engine, 1);
    auto* map = Director::Playgrounds()->GetCurrentPlayground<CollectionPlayground>()->Collection();
    engine::ScrollList* scroll = map->scroll;
    float position = 0;
    std::vector<double> frames;
    for (auto _ : state) {
      position += 45.0f;  // a brisk fling, in units per frame
      // Past the end the map jumps back to the top: with a maximum of 100 the positions run 45,
      // 90, 0, 45.
      if (position > scroll->MaxScrollPosition()) position = 0;
      const auto start = std::chrono::steady_clock::now();
      scroll->SetScrollPosition(position);
      backend.Run(engine, 1);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
      state.counters["median_ms"] = frames[frames.size() / 2];
      // Multiplying before dividing keeps the integer index exact: 400 frames give 399 * 99 / 100
      // = 395, leaving four slower frames above it.
      state.counters["p99_ms"] = frames[(frames.size() - 1) * 99 / 100];
    }
    state.counters["blocks"] = static_cast<double>(map->blocksViews.size());
    // The director goes while the engine it was configured under is still alive.
    Director::Destroy();
  }
  AppHost::Reset();
  engine::Platform::Reset();
  engine::DataFolder::Use({});
  std::filesystem::remove_all(folder);
}

void BM_MapScrollFrame(benchmark::State& state) { ScrollMap(state, true); }
void BM_MapScrollUpdate(benchmark::State& state) { ScrollMap(state, false); }

BENCHMARK(BM_MapScrollFrame)->Iterations(400)->Unit(benchmark::kMillisecond);
// With no fixed count the library picks the iterations and may call the function several times,
// each repeating the whole setup.
BENCHMARK(BM_MapScrollUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
