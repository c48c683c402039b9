#pragma once
// The loading screen's emblem: a hexagon of coloured triangles that fill one after another, the
// way a picture fills in play, then fade and start again. Once the inner ring has filled the
// first time, the start sequence may begin (the emblem has been seen).
#include <functional>

#include "engine/ui/MeshElement.h"

namespace plenora {

class LoadingMosaic : public engine::MeshElement {
 public:
  static constexpr int kTriangles = 24;
  static constexpr float kStep = 0.06f;       // seconds between two triangles
  static constexpr float kPop = 0.25f;        // one triangle's fill animation
  static constexpr float kHold = 0.5f;        // the full picture stays this long
  static constexpr float kFade = 0.35f;

  void SetOnReady(std::function<void()> onReady) { onReady_ = std::move(onReady); }
  float CycleLength() const { return kStep * (kTriangles - 1) + kPop + kHold + kFade; }

 protected:
  void Update(float deltaTime) override;
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  float time_ = 0;
  bool announced_ = false;
  std::function<void()> onReady_;
};

}  // namespace plenora
