/*
 * Draws a line as a quad around its midpoint. The setters store their values and pass through
 * Recentre, which places and sizes the node and marks the mesh dirty; PopulateMesh then builds the
 * quad from the same fields.
 */
#include "board/elements/PuzzleLineView.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace plenora {

namespace {
// Ends up to 0.001 apart count as one point, which absorbs float rounding.
constexpr float kSamePoint = 1e-3f;
bool Near(engine::Vec2 a, engine::Vec2 b) { return engine::Vec2::Distance(a, b) <= kSamePoint; }
}  // namespace

void PuzzleLineView::Awake() {
  SetRaycastTarget(false);
  Recentre();
}

void PuzzleLineView::StartPosition(engine::Vec2 value) {
  startPosition = value;
  Recentre();
}

void PuzzleLineView::EndPosition(engine::Vec2 value) {
  endPosition = value;
  Recentre();
}

void PuzzleLineView::SetEnds(engine::Vec2 start, engine::Vec2 end) {
  startPosition = start;
  endPosition = end;
  Recentre();
}

void PuzzleLineView::Width(float value) {
  width = value;
  Recentre();
}

void PuzzleLineView::ScaleMultiplier(float value) {
  // An unchanged multiplier returns early and spares a mesh rebuild.
  if (value == scaleMultiplier) return;
  scaleMultiplier = value;
  Recentre();
}

void PuzzleLineView::Recentre() {
  if (GetNode()) {
    auto& t = Transform();
    t.SetAnchoredPosition((startPosition + endPosition) * 0.5f);
    const engine::Vec2 span = endPosition - startPosition;
    const float thickness = scaleMultiplier * width;
    // Each side is at least the thickness: a line from (0,0) to (10,0) of width 2 gets a 10 by 2
    // box, not one of zero height.
    t.SetSizeDelta({std::max(std::abs(span.x), thickness), std::max(std::abs(span.y), thickness)});
  }
  SetVerticesDirty();
}

void PuzzleLineView::PopulateMesh(engine::UiMesh& mesh) {
  mesh.Clear();
  const engine::Vec2 o = (startPosition + endPosition) * 0.5f;
  const float h = scaleMultiplier * 0.5f * width;
  // For that same line the midpoint is (5,0) and n is (0,1), giving vertices (-5,-1), (-5,1),
  // (5,-1) and (5,1).
  const engine::Vec2 n = Normal() * h;
  const engine::Color c = GetColor();
  mesh.AddVertex(startPosition - o - n, c);
  mesh.AddVertex(startPosition - o + n, c);
  mesh.AddVertex(endPosition - o - n, c);
  mesh.AddVertex(endPosition - o + n, c);
  // The two triangles share the edge 1-2 and wind the same way.
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(1, 3, 2);
}

bool PuzzleLineView::ContainsVertex(engine::Vec2 vertexPosition) const {
  return Near(startPosition, vertexPosition) || Near(endPosition, vertexPosition);
}

bool PuzzleLineView::IsSharingVertex(const PuzzleLineView& other) const {
  return Near(startPosition, other.startPosition) || Near(startPosition, other.endPosition) ||
         Near(endPosition, other.startPosition) || Near(endPosition, other.endPosition);
}

}  // namespace plenora
