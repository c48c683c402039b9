#pragma once
// The parts of a marker that has a node of its own (one that animates, or that something points
// at): the template builds it and the vertex view drives it.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/session/RunningGame.h"

namespace plenora {

class PuzzleVertexMarker : public engine::Component {
 public:
  engine::CanvasGroup* group = nullptr;
  engine::Text* connectionsLeftLabel = nullptr;
  engine::Text* debugLabel = nullptr;
  engine::Animator* Animator() const { return GetComponent<engine::Animator>(); }

 protected:
  void LateUpdate(float) override {
    const bool debug = RunningGame::Current().isDebugDrawEnabled;
    if (debugLabel && debugLabel->GetNode()->ActiveSelf() != debug) debugLabel->GetNode()->SetActive(debug);
  }
};

}  // namespace plenora
