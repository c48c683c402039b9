/*
 * Picks an offscreen vertex through the controller each frame and drives the arrow through the
 * cycle Hidden, Showing, Showed and Hidding. Update chooses the transitions, Show and Hide start
 * the clips, and the animator's events, or direct calls when a clip is absent, finish them.
 * currentVertex is what the arrow points at, while nextVertex waits until the hide ends.
 * PlaceArrow then runs in every state, so the arrow keeps following its vertex while it fades.
 */
#include "board/pointers/PuzzleOffscreenHelper.h"

#include <cmath>
#include <numbers>

#include "board/controller/PuzzleController.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/view/PuzzleView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "frame/director/Director.h"
#include "frame/services/IServiceContainer.h"
#include "puzzle/geometry/LinesMathHelper.h"

namespace plenora {
namespace {

PuzzleController* Controller() {
  IServiceContainer* container = Director::Container();
  return container ? container->GetService<PuzzleController>() : nullptr;
}

}  // namespace

void PuzzleOffscreenHelper::Awake() {
  if (animator) animator->AddListener(this, &PuzzleOffscreenHelper::OnAnimatorEvent);
}

void PuzzleOffscreenHelper::OnDestroy() {
  if (animator) animator->RemoveListener(this, &PuzzleOffscreenHelper::OnAnimatorEvent);
}

void PuzzleOffscreenHelper::Update(float) {
  PuzzleController* controller = Controller();
  PuzzleView* view = controller ? controller->View() : nullptr;
  if (!view) return;
  PuzzleVertexView* target = vertexType == VertexType::Closest ? controller->GetClosestOffscreenVertex()
                                                                : controller->GetFarthestOffscreenVertex();
  const bool animating = view->IsAnimating();
  switch (state) {
    case PointerState::Hidden:
      if (!animating && target) {
        currentVertex = target;
        Show();
      }
      break;
    case PointerState::Hidding:
      // The same vertex is wanted again before the hide ended, so the arrow turns back. A late
      // hidden event is then ignored because the state has changed.
      if (!animating && target && target == currentVertex) {
        nextVertex = nullptr;
        Show();
      }
      break;
    case PointerState::Showing:
    case PointerState::Showed:
      if (animating) {
        // nextVertex stays null here, so the hide ends with no vertex and the Hidden state picks a
        // fresh one once the camera rests.
        Hide();
      } else if (target != currentVertex) {
        nextVertex = target;
        Hide();
      }
      break;
  }
  PlaceArrow();
}

void PuzzleOffscreenHelper::Show() {
  // Set before the clip starts or the direct call is made, since Animator_OnShowed ignores any
  // other state.
  state = PointerState::Showing;
  if (animator && animator->HasClip("Show")) {
    animator->SetTrigger("Show");
  } else {
    Animator_OnShowed();
  }
}

void PuzzleOffscreenHelper::Hide() {
  state = PointerState::Hidding;
  if (animator && animator->HasClip("Hide")) {
    animator->SetTrigger("Hide");
  } else {
    Animator_OnHidden();
  }
}

void PuzzleOffscreenHelper::Animator_OnShowed() {
  if (state == PointerState::Showing) state = PointerState::Showed;
}

void PuzzleOffscreenHelper::Animator_OnHidden() {
  if (state != PointerState::Hidding) return;  // a show took over meanwhile
  state = PointerState::Hidden;
  currentVertex = nextVertex;
  nextVertex = nullptr;
  if (currentVertex) Show();
}

void PuzzleOffscreenHelper::OnAnimatorEvent(const std::string& name) {
  if (name == "Animator_OnShowed") Animator_OnShowed();
  if (name == "Animator_OnHidden") Animator_OnHidden();
}

engine::Vec2 PuzzleOffscreenHelper::PlaceOnEdge(engine::Vec2 direction, engine::Vec2 half) {
  if (half.x <= 0 || half.y <= 0) return {0, 0};
  // Squeezes the rectangle into a square from -1 to 1. With direction (3, 1) and half (100, 50), p
  // is (3, 2), which leaves through the right edge at (1, 0.67) and scales back to about (100,
  // 33). If no edge is hit, as for a zero direction, the result is the centre.
  const Vector2 p{direction.x, direction.y * half.x / half.y};
  const Vector2 edges[4][2] = {{{-1, 1}, {1, 1}}, {{1, 1}, {1, -1}}, {{1, -1}, {-1, -1}}, {{-1, -1}, {-1, 1}}};
  Vector2 c{0, 0};
  for (const auto& edge : edges) {
    Vector2 hit;
    if (LinesMathHelper::AreLinesIntersecting({0, 0}, p, edge[0], edge[1], hit)) {
      c = hit;
      break;
    }
  }
  return {c.x * half.x, c.y * half.y};
}

float PuzzleOffscreenHelper::PointingAngle(engine::Vec2 direction) {
  // Zero is up and angles grow counterclockwise: (1, 0) gives -90 and (-1, 0) gives 90.
  return std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
}

void PuzzleOffscreenHelper::PlaceArrow() {
  PuzzleController* controller = Controller();
  PuzzleView* view = controller ? controller->View() : nullptr;
  if (!currentVertex || !pointer || !view) return;
  const engine::RectTransform& own = Transform();
  engine::RectTransform& arrow = pointer->Transform();
  const engine::Vec2 half = (own.Size() - arrow.Size()) * 0.5f;
  const engine::Vec2 origin = own.WorldPosition();
  const engine::Vec2 d = view->WorldPosition(*currentVertex) - origin;
  // Projecting on the rectangle's own unit axes takes its rotation out of the direction.
  const engine::Vec2 right = (own.TransformPoint({1, 0}) - origin).Normalized();
  const engine::Vec2 up = (own.TransformPoint({0, 1}) - origin).Normalized();
  const engine::Vec2 local{d.x * right.x + d.y * right.y, d.x * up.x + d.y * up.y};
  const engine::Vec2 at = PlaceOnEdge(local, half);
  arrow.SetAnchoredPosition(at);
  arrow.SetRotation(PointingAngle(local));
}

}  // namespace plenora
