/*
 * Mirrors one puzzle vertex as a marker and decides whether the shared batch or a node of its own
 * shows it. Updates of the vertex arrive in UpdateState, which recomputes size, visibility and
 * count. Trigger and Anchor bring a node to life through GoLive; Tick, called by the batch,
 * returns the marker once it has rested. Position, scale, radius and count live in the view, so
 * either way of drawing can take over at any time.
 */
#include "board/elements/PuzzleVertexView.h"

#include <algorithm>
#include <string>

#include "board/elements/PuzzleMarkersBatch.h"
#include "board/elements/PuzzleVertexMarker.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "frame/director/Director.h"
#include "puzzle/model/PuzzleVertex.h"
#include "services/audio/SoundsManager.h"

namespace plenora {

namespace {
// Long enough for every marker clip to end before the node goes back to the batch.
constexpr float kRestBeforeRelease = 0.6f;
// These two looks follow from the count alone, which is why the batch can draw them without an
// animator.
bool IsResting(const std::string& trigger) { return trigger == "Default" || trigger == "Incorrect"; }
}  // namespace

PuzzleVertexView::PuzzleVertexView(PuzzleMarkersBatch& batch, engine::Node& layer, std::string markerTemplate)
    : batch(&batch), layer(&layer), markerTemplate(std::move(markerTemplate)) {}

void PuzzleVertexView::BatchChanged() const {
  if (auto* b = batch.Get()) b->MarkersChanged();
}

PuzzleVertexView::~PuzzleVertexView() {
  // Without this the vertex would go on notifying a destroyed view.
  if (data) data->OnUpdated.Remove(this, &PuzzleVertexView::Vertex_OnUpdated);
  if (auto* n = node.Get()) engine::Destroy(n);
}

void PuzzleVertexView::Initialize(PuzzleVertex& puzzleVertex) {
  if (data) data->OnUpdated.Remove(this, &PuzzleVertexView::Vertex_OnUpdated);
  data = &puzzleVertex;
  data->OnUpdated.Add(this, &PuzzleVertexView::Vertex_OnUpdated);
  UpdateState();
}

void PuzzleVertexView::UpdateState() {
  if (!data) return;
  UpdateSize();
  shown = data->IsAvailable() && !data->IsCurrentComplete();
  // The count has to be current before the highlight, because GoLive picks its starting look from
  // it.
  left = data->CurrentConnectionsLeft();
  if (left <= 0) {
    HighlightIncorrect();
  } else {
    HighlightDefault();
  }
  // A finished vertex leaves nothing behind but what something still points at.
  if (!shown && !pinned) Release();
  Refresh();
  BatchChanged();
}

void PuzzleVertexView::UpdateSize() {
  radius = defaultRadius;
  // A negative count would pull the sum below defaultRadius when the offset is positive; the clamp
  // stops it there. The bounds need defaultRadius to be no greater than maxRadius.
  if (data) radius = std::clamp(defaultRadius + offsetPerScore * data->CurrentConnectionsLeft(), defaultRadius, maxRadius);
}

void PuzzleVertexView::Place(engine::Vec2 localPosition, float markerScale) {
  if (localPosition == position && markerScale == scale) return;
  position = localPosition;
  scale = markerScale;
  Refresh();
  // A hidden marker has no quad to rebuild; the stored place is read when UpdateState shows it
  // again.
  if (shown) BatchChanged();
}

bool PuzzleVertexView::IsTouched(engine::Vec2 touchPosition, float& distance, float minRadius) const {
  distance = 0.0f;
  if (!data || !data->IsAvailable() || data->IsCurrentComplete()) return false;
  distance = engine::Vec2::Distance(position, touchPosition);
  // The minimum radius is scaled too. With radius 30, offset 10, minimum 50 and scale 0.5 the
  // reach is 0.5 * 50 = 25. The distance is filled in on a miss as well, but stays 0 for a vertex
  // that cannot be touched, so check the result first.
  return scale * std::max(radius + triggerOffset, minRadius) >= distance;
}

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

void PuzzleVertexView::Trigger(const char* name) {
  const bool resting = IsResting(name);
  // A repeated resting state need not restart its clip every update of the vertex.
  if (resting && trigger == name) return;
  trigger = name;
  restingFor = 0.0f;
  // The batch draws the resting states; anything else plays on a node of its own.
  if (!IsLive() && (resting || !GoLive())) {
    BatchChanged();
    return;
  }
  if (auto* parts = LiveParts())
    if (auto* animator = parts->Animator(); animator && animator->HasClip(name)) animator->SetTrigger(name);
}

engine::Node* PuzzleVertexView::Anchor() {
  if (!IsLive() && !GoLive()) return nullptr;
  // Keeps both Tick and UpdateState from releasing a node the caller may be pointing at.
  pinned = true;
  return node.Get();
}

bool PuzzleVertexView::GoLive() {
  engine::Node* parent = layer.Get();
  if (!parent) return false;
  engine::Node* made = engine::Templates::Instantiate(markerTemplate, parent);
  if (!made) made = parent->CreateChild("Vertex");  // without a template the hand still finds the place
  made->SetName("Vertex " + std::to_string(data ? data->Index() : -1));
  node = made;
  // Puts the view on the batch's list, without which Tick would not run and the node would not be
  // handed back.
  if (auto* b = batch.Get()) b->WatchLive(this);
  if (auto* parts = LiveParts(); parts && parts->debugLabel && data)
    parts->debugLabel->SetText(std::to_string(data->Index()));
  Refresh();
  // It comes to life in its resting look, so that its clips start from where the batch left it.
  if (auto* parts = LiveParts(); parts && !IsResting(trigger))
    if (auto* animator = parts->Animator(); animator && animator->HasClip(left <= 0 ? "Incorrect" : "Default"))
      animator->SetTrigger(left <= 0 ? "Incorrect" : "Default");
  // The batch must rebuild to leave out this marker's quad, or it would be drawn twice.
  BatchChanged();
  return true;
}

void PuzzleVertexView::Release() {
  if (auto* n = node.Get()) engine::Destroy(n);
  // Clearing the handle ends the live state at once, so the coming rebuild includes the marker
  // again.
  node.Reset();
  BatchChanged();
}

void PuzzleVertexView::Refresh() {
  engine::Node* n = node.Get();
  if (!n) return;
  auto& t = n->Transform();
  t.SetAnchoredPosition(position);
  t.SetLocalScale({scale, scale});
  t.SetSizeDelta({2 * radius, 2 * radius});
  if (n->ActiveSelf() != shown) n->SetActive(shown);
  if (auto* parts = LiveParts()) {
    if (parts->group) parts->group->alpha = shown ? 1.0f : 0.0f;
    const std::string text = std::to_string(left);
    if (parts->connectionsLeftLabel && parts->connectionsLeftLabel->GetText() != text)
      parts->connectionsLeftLabel->SetText(text);
  }
}

void PuzzleVertexView::Tick(float deltaTime) {
  // A selected, pinned or still animating marker gathers no resting time. Otherwise, with ticks of
  // 0.25 s, the sum reaches 0.75 on the third and passes the 0.6 limit.
  if (!IsLive() || pinned || isSelected || !IsResting(trigger)) return;
  restingFor += deltaTime;
  if (restingFor >= kRestBeforeRelease) Release();
}

PuzzleVertexMarker* PuzzleVertexView::LiveParts() const {
  engine::Node* n = node.Get();
  // Also null for the bare node made when the template is missing, so callers check the result
  // even while live.
  return n ? n->GetComponent<PuzzleVertexMarker>() : nullptr;
}

}  // namespace plenora
