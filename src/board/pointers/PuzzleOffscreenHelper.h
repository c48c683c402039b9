#pragma once
// An arrow at the edge of this component's rectangle pointing toward a vertex that still needs
// lines but lies outside the visible board (the nearest or the farthest such vertex). It hides
// while the board's camera moves and between targets, and never acts while no puzzle is loaded.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace plenora {

namespace engine {
class Animator;
class Node;
}  // namespace engine

class PuzzleVertexView;

enum class VertexType { Farthest = 0, Closest = 1 };
enum class PointerState { Hidden = 0, Hidding = 1, Showing = 2, Showed = 3 };

class PuzzleOffscreenHelper : public engine::Component {
 public:
  engine::Node* pointer = nullptr;       // the arrow, drawn pointing up
  engine::Animator* animator = nullptr;  // "Show" and "Hide"; without one both end at once
  VertexType vertexType = VertexType::Closest;
  PuzzleVertexView* currentVertex = nullptr;
  PuzzleVertexView* nextVertex = nullptr;

  PointerState State() const { return state; }
  void Animator_OnShowed();
  void Animator_OnHidden();

  // Where the arrow goes inside a rectangle whose arrow-inset half extents are `half`, for a
  // target at `direction` (local axes) from the centre, and its rotation in degrees.
  static engine::Vec2 PlaceOnEdge(engine::Vec2 direction, engine::Vec2 half);
  static float PointingAngle(engine::Vec2 direction);

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void Show();
  void Hide();
  void PlaceArrow();
  void OnAnimatorEvent(const std::string& name);
  PointerState state = PointerState::Hidden;
};

}  // namespace plenora
