// A downloaded web configuration answer of about 1 MB (the largest taken): how long the main
// thread is held by one frame of taking it in. The parse runs on a worker; the main thread
// merges the parsed object and hands the cache to its writer. "longest_frame_ms" is the longest
// single frame from the answer's arrival until the cache is written; the iteration time
// includes waiting for the workers.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/http/RecordingHttpClient.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/SavedFile.h"
#include "frame/host/AppHostSettings.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/WebRemoteConfigService.h"

namespace {
using namespace plenora;

// A levels progression of many blocks as the web would send it, near the 1 MB limit.
std::string LargeAnswer() {
  nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
  for (int b = 0; blocks.dump().size() < 900 * 1024; ++b) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (int l = 0; l < 20; ++l) {
      levels.push_back({{"id", "level-" + std::to_string(b) + "-" + std::to_string(l)}, {"type", "Default"}, {"countKeys", 1}});
    }
    blocks.push_back({{"name", std::to_string(b)}, {"completeLevelsRequired", b * 20}, {"levels", levels}});
  }
  nlohmann::ordered_json answer = {{"levels_progression", {{"name", "bench"}, {"blocks", blocks}}}};
  for (int i = 0; i < 2000; ++i) answer["key_" + std::to_string(i)] = i;
  return answer.dump();
}

void TakeInALargeAnswer(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("plenora-bench-web-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  engine::DataFolder::Use(folder);
  auto settings = std::make_shared<AppHostSettings>();
  AppHostSettings::Use(settings);
  AppHost::Reset();
  AppHost::Configure();
  auto http = std::make_shared<engine::RecordingHttpClient>();
  engine::Platform::UseHttp(http);
  const std::string body = LargeAnswer();
  engine::HttpResponse response;
  response.statusCode = 200;
  response.body = body;
  http->AnswerEveryRequest(response);

  double longest = 0;
  engine::Engine engine;
  for (auto _ : state) {
    std::filesystem::remove(folder / "wrc-remote");
    auto service = std::make_unique<WebRemoteConfigService>("http://bench.invalid/config", WebRemoteConfigSettings{});
    service->Initialize();
    while (!service->Data().contains("levels_progression") || !engine::SavedFile::AreAllWritten()) {
      const auto start = std::chrono::steady_clock::now();
      engine.Step(0.016f);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["answer_kb"] = static_cast<double>(body.size()) / 1024.0;
  engine::Platform::UseHttp(nullptr);
  AppHost::Reset();
  engine::DataFolder::Use({});
  std::filesystem::remove_all(folder);
}
BENCHMARK(TakeInALargeAnswer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
