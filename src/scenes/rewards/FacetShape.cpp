/*
 * Draws a list of shaded triangles scaled to the element's rectangle. PopulateMesh records in
 * builtFor_ the rectangle it used, and Draw compares it with the current one, so a moved or
 * resized element is rebuilt before it is drawn. The static methods return ready facet lists for
 * SetFacets.
 */
#include "scenes/rewards/FacetShape.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace plenora {

void FacetShape::SetFacets(std::vector<Facet> facets) {
  facets_ = std::move(facets);
  SetVerticesDirty();
}

std::vector<Facet> FacetShape::Gem() {
  const engine::Color light{1.25f, 1.25f, 1.25f, 1}, mid{1, 1, 1, 1}, dark{0.72f, 0.72f, 0.72f, 1}, deep{0.56f, 0.56f, 0.56f, 1};
  const engine::Vec2 tl{0.18f, 0.86f}, tr{0.82f, 0.86f}, l{0.0f, 0.62f}, r{1.0f, 0.62f}, cl{0.36f, 0.62f},
      cr{0.64f, 0.62f}, tip{0.5f, 0.02f};
  return {
      {tl, l, cl, light}, {tl, cl, cr, light}, {tl, cr, tr, mid}, {tr, cr, r, dark},
      {l, tip, cl, mid},  {cl, tip, cr, dark}, {cr, tip, r, deep},
  };
}

std::vector<Facet> FacetShape::TriangleUp() {
  // Two halves meeting at x 0.5, the left lighter than the right.
  return {{{0, 0}, {0.5f, 1}, {0.5f, 0}, {1.12f, 1.12f, 1.12f, 1}}, {{0.5f, 0}, {0.5f, 1}, {1, 0}, {0.86f, 0.86f, 0.86f, 1}}};
}

std::vector<Facet> FacetShape::TriangleRight() { return {{{0.1f, 0}, {0.1f, 1}, {1, 0.5f}, engine::Color::White()}}; }

void FacetShape::Draw(engine::UiDrawContext& context) {
  if (!(Transform().GetRect() == builtFor_)) SetVerticesDirty();
  engine::Graphic::Draw(context);
}

void FacetShape::PopulateMesh(engine::UiMesh& mesh) {
  builtFor_ = Transform().GetRect();
  const engine::Color base = GetColor();
  for (const Facet& f : facets_) {
    // Shades may exceed 1, so the product is capped: a base of 0.9 times 1.25 gives 1.125 and
    // becomes 1.
    engine::Color c = base * f.shade;
    c = {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), std::min(c.a, 1.0f)};
    const int a = mesh.AddVertex(builtFor_.PointAt(f.a), c);
    const int b = mesh.AddVertex(builtFor_.PointAt(f.b), c);
    const int d = mesh.AddVertex(builtFor_.PointAt(f.c), c);
    mesh.AddTriangle(a, b, d);
  }
}

}  // namespace plenora
