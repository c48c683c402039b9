// Drawing 10,000 flat coloured triangles through the headless (software) renderer: once as one
// mesh element, once as 10,000 one-triangle elements (the board's triangle views).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshElement.h"

namespace plenora::engine {
namespace {

constexpr int kTriangles = 10'000;

// Small triangles spread over the reference canvas, in a seeded random layout.
class TriangleField : public MeshElement {
 public:
  int count = 1;

 protected:
  void PopulateMesh(UiMesh& mesh) override {
    for (int i = 0; i < count; ++i) {
      const Vec2 at{Random::Range(0.0f, 1040.0f), Random::Range(0.0f, 1880.0f)};
      const Color c{Random::Value(), Random::Value(), Random::Value(), 1.0f};
      mesh.AddTriangle(mesh.AddVertex(at, c), mesh.AddVertex(at + Vec2{40, 0}, c), mesh.AddVertex(at + Vec2{0, 40}, c));
    }
  }
};

void DrawTriangles(benchmark::State& state, int elements) {
  Random::Seed(7);
  Engine engine;
  HeadlessBackend backend(HeadlessOptions{540, 960});
  backend.Attach(engine);
  Node* root = Scenes::CreateScene("bench").Root();
  root->AddComponent<Canvas>();
  for (int i = 0; i < elements; ++i) {
    Node* node = root->CreateChild("field");
    node->Transform().SetAnchors({0, 0}, {0, 0});
    node->Transform().SetPivot({0, 0});
    node->AddComponent<TriangleField>()->count = kTriangles / elements;
  }
  backend.Run(engine, 1);  // builds the meshes once; frames after only re-transform them
  for (auto _ : state) backend.DrawFrame();
  state.counters["draw_calls"] = backend.GetRenderer().DrawCalls();
  state.counters["triangles"] = backend.LastFrameStats().triangles;
  state.counters["triangles/s"] = benchmark::Counter(static_cast<double>(kTriangles), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_OneMeshElement(benchmark::State& state) { DrawTriangles(state, 1); }
void BM_ManySmallElements(benchmark::State& state) { DrawTriangles(state, kTriangles); }

BENCHMARK(BM_OneMeshElement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManySmallElements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plenora::engine
