// What one frame of the engine costs: with nothing in it, and with 1,000 nodes whose components
// all update (plus a tween each, the usual load of an animated screen).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/tween/Tweens.h"

namespace {
using namespace plenora::engine;

struct Spinner : Component {
  float angle = 0.0f;
  void Update(float dt) override {
    angle += 90.0f * dt;
    Transform().SetRotation(angle);
  }
};

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_ThousandUpdatingNodes(benchmark::State& state) {
  Engine engine;
  Node* root = Scenes::CreateScene("bench").Root();
  for (int i = 0; i < 1000; ++i) {
    Node* node = root->CreateChild("n");
    node->AddComponent<Spinner>();
    if (state.range(0)) Tweens::Scale(*node, {1.2f, 1.2f}, 0.5f)->SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) engine.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandUpdatingNodes)->Arg(0)->Arg(1)->ArgNames({"tweens"});

}  // namespace
