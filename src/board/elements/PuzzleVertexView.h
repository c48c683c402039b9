#pragma once
// The marker of one vertex: shows how many of its lines are still missing and plays the states
// "Selected", "Default", "Incorrect" and "IncorrectConnection" on its animator. The board scales
// the marker by 1/zoom, so it keeps its size on screen.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/session/RunningGame.h"

namespace plenora {

class PuzzleVertex;

class PuzzleVertexView : public engine::Component {
 public:
  static bool& isDebugDrawEnabled() { return RunningGame::Current().isDebugDrawEnabled; }  // state: frame/session/RunningGame.h

  engine::CanvasGroup* group = nullptr;
  engine::Text* connectionsLeftLabel = nullptr;
  engine::Text* debugLabel = nullptr;
  float defaultRadius = 30.0f;
  float maxRadius = 70.0f;
  float triggerOffset = 0.0f;
  float offsetPerScore = 0.1f;

  void Initialize(PuzzleVertex& puzzleVertex);
  void UpdateState();
  void UpdateSize();
  // `touchPosition` in the board's local space.
  bool IsTouched(engine::Vec2 touchPosition, float& distance) const;
  void TrySelect();
  void TryDeselect();
  void HighlightSelected() { Trigger("Selected"); }
  void HighlightDefault();
  void HighlightIncorrect() { Trigger("Incorrect"); }
  void HighlightIncorrectConnection() { Trigger("IncorrectConnection"); }
  void HighlightCorrectConnection() {}

  float DefaultRadius() const { return defaultRadius; }
  bool IsSelected() const { return isSelected; }
  PuzzleVertex* Data() const { return data; }
  engine::Vec2 LocalPosition() const;

 protected:
  void Awake() override;
  void LateUpdate(float) override;
  void OnDestroy() override;

 private:
  void Vertex_OnUpdated() { UpdateState(); }
  void Trigger(const char* name);
  engine::Animator* GetAnimator();

  PuzzleVertex* data = nullptr;
  engine::Animator* animator = nullptr;
  bool animatorLooked = false;
  bool isSelected = false;
  int shownLeft = 0x7fffffff;
};

}  // namespace plenora
