/*
 * Draws a triangle around its centroid, textured when IsRealistic is set and a picture is present,
 * flat otherwise. SetCorners also moves and sizes the node, while SetUvs and SetPicture only mark
 * the mesh dirty. Assigning IsRealistic marks nothing, so set it before one of these calls.
 */
#include "board/elements/PuzzleTriangleView.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace plenora {

void PuzzleTriangleView::Awake() {
  SetRaycastTarget(false);
  Recentre();
}

void PuzzleTriangleView::SetCorners(engine::Vec2 newA, engine::Vec2 newB, engine::Vec2 newC) {
  a = newA;
  b = newB;
  c = newC;
  Recentre();
}

void PuzzleTriangleView::SetUvs(engine::Vec2 newA, engine::Vec2 newB, engine::Vec2 newC) {
  uvA = newA;
  uvB = newB;
  uvC = newC;
  SetVerticesDirty();
}

void PuzzleTriangleView::SetPicture(std::shared_ptr<engine::Texture> picture) {
  texture = std::move(picture);
  SetVerticesDirty();
}

// Uses the same test as PopulateMesh, so texture and vertices agree; a realistic triangle without
// a picture is drawn flat.
const engine::Texture* PuzzleTriangleView::MainTexture() const {
  // Flat triangles need no texture: vertex colours are the plain-white case.
  return IsRealistic && texture ? texture.get() : nullptr;
}

void PuzzleTriangleView::Recentre() {
  if (GetNode()) {
    auto& t = Transform();
    t.SetAnchoredPosition((a + b + c) / 3.0f);
    // Corners (0,0), (6,0) and (0,3) give a 6 by 3 box placed at the centroid (2,1).
    const float w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
    const float h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    t.SetSizeDelta({w, h});
  }
  SetVerticesDirty();
}

void PuzzleTriangleView::PopulateMesh(engine::UiMesh& mesh) {
  mesh.Clear();
  // Must match Centre(), which the batch adds back to each vertex; the corners above become
  // (-2,-1), (4,-1) and (-2,2).
  const engine::Vec2 o = (a + b + c) / 3.0f;
  const bool realistic = IsRealistic && texture;
  const engine::Color colour = realistic ? engine::Color::White() : GetColor();
  mesh.AddVertex(a - o, colour, realistic ? uvA : engine::Vec2{});
  mesh.AddVertex(b - o, colour, realistic ? uvB : engine::Vec2{});
  mesh.AddVertex(c - o, colour, realistic ? uvC : engine::Vec2{});
  mesh.AddTriangle(0, 1, 2);
}

}  // namespace plenora
