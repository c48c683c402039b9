// What a gem payment costs from its start to its last landing gem, for small and very large
// amounts: the flight carries any amount in at most 50 gems.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "meta/counters/MoneyDefaultCounter.h"
#include "scenes/rewards/RewardsParts.h"

namespace {
using namespace plenora;

void BM_GemPaymentFlight(benchmark::State& state) {
  engine::Engine engine;
  engine::Node* root = engine::Scenes::CreateScene("bench").Root();
  root->AddComponent<engine::Canvas>();
  MoneyDefaultCounter* counter = rewards_parts::BuildMoneyCounter(*root, false);
  const int amount = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto flight = counter->AnimateExplosion({540, 900}, 0.35f, 1.25f, 0.35f, amount, amount);
    while (!flight.IsCompleted()) engine.Step(1.0f / 60);
  }
  state.counters["shown"] = counter->ShownAmount();
}
BENCHMARK(BM_GemPaymentFlight)->Arg(10)->Arg(20000)->ArgNames({"gems"})->Unit(benchmark::kMillisecond);

}  // namespace
