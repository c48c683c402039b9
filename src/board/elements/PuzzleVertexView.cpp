#include "board/elements/PuzzleVertexView.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "frame/director/Director.h"
#include "puzzle/model/PuzzleVertex.h"
#include "services/audio/SoundsManager.h"

namespace plenora {

void PuzzleVertexView::Awake() { UpdateState(); }

void PuzzleVertexView::Initialize(PuzzleVertex& puzzleVertex) {
  if (data) data->OnUpdated.Remove(this, &PuzzleVertexView::Vertex_OnUpdated);
  data = &puzzleVertex;
  data->OnUpdated.Add(this, &PuzzleVertexView::Vertex_OnUpdated);
  if (debugLabel) debugLabel->SetText(std::to_string(data->Index()));
  UpdateState();
}

void PuzzleVertexView::OnDestroy() {
  if (data) data->OnUpdated.Remove(this, &PuzzleVertexView::Vertex_OnUpdated);
  data = nullptr;
}

void PuzzleVertexView::UpdateState() {
  if (!data) return;
  UpdateSize();
  const bool shown = data->IsAvailable() && !data->IsCurrentComplete();
  if (group) group->alpha = shown ? 1.0f : 0.0f;
  // A marker nobody sees leaves the frame's update and drawing altogether: on big pictures most
  // vertices are finished or not yet open.
  if (GetNode() && GetNode()->ActiveSelf() != shown) GetNode()->SetActive(shown);
  const int left = data->CurrentConnectionsLeft();
  // Text layout is the costly part of a marker: only relabel when the number changes.
  if (connectionsLeftLabel && left != shownLeft) connectionsLeftLabel->SetText(std::to_string(left));
  shownLeft = left;
  if (left <= 0) {
    HighlightIncorrect();
  } else {
    HighlightDefault();
  }
}

void PuzzleVertexView::UpdateSize() {
  float radius = defaultRadius;
  if (data) radius = std::clamp(defaultRadius + offsetPerScore * data->CurrentConnectionsLeft(), defaultRadius, maxRadius);
  if (GetNode()) Transform().SetSizeDelta({2 * radius, 2 * radius});
}

bool PuzzleVertexView::IsTouched(engine::Vec2 touchPosition, float& distance) const {
  distance = 0.0f;
  if (!data || !data->IsAvailable() || data->IsCurrentComplete()) return false;
  const auto& t = Transform();
  distance = engine::Vec2::Distance(t.LocalPosition(), touchPosition);
  const engine::Vec2 size = t.Size();
  const engine::Vec2 scale = t.LocalScale();
  return std::min(scale.x, scale.y) * (0.5f * std::min(size.x, size.y) + triggerOffset) >= distance;
}

engine::Vec2 PuzzleVertexView::LocalPosition() const { return Transform().LocalPosition(); }

void PuzzleVertexView::TrySelect() {
  if (isSelected || !data || !data->IsAvailable() || data->CurrentConnectionsLeft() <= 0) return;
  isSelected = true;
  HighlightSelected();
  if (auto* sounds = Director::Sounds()) sounds->PlaySound("click");
}

void PuzzleVertexView::TryDeselect() {
  if (!isSelected) return;
  isSelected = false;
  HighlightDefault();
}

void PuzzleVertexView::HighlightDefault() {
  // Our animator has no pending triggers to clear: a trigger plays at once.
  Trigger("Default");
}

void PuzzleVertexView::Trigger(const char* name) {
  if (auto* a = GetAnimator(); a && a->HasClip(name)) {
    // A repeated resting state need not restart its clip every update of the vertex.
    if (a->CurrentTrigger() == name && (std::string(name) == "Default" || std::string(name) == "Incorrect")) return;
    a->SetTrigger(name);
  }
}

engine::Animator* PuzzleVertexView::GetAnimator() {
  if (!animatorLooked && GetNode()) {
    animator = GetComponent<engine::Animator>();
    animatorLooked = true;
  }
  return animator;
}

void PuzzleVertexView::LateUpdate(float) {
  if (debugLabel && debugLabel->GetNode()->ActiveSelf() != isDebugDrawEnabled()) debugLabel->GetNode()->SetActive(isDebugDrawEnabled());
}

}  // namespace plenora
