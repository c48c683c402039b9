#pragma once
// A flat, faceted picture drawn as triangles, like the game's puzzles: each facet is a triangle
// in the element's normalized rectangle (0,0 bottom-left, 1,1 top-right) with a shade that
// multiplies the element's colour. Gems, the arrow and the play marks are made of these.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Graphic.h"

namespace plenora {

struct Facet {
  engine::Vec2 a, b, c;
  engine::Color shade = engine::Color::White();
};

class FacetShape : public engine::Graphic {
 public:
  void SetFacets(std::vector<Facet> facets);
  const std::vector<Facet>& Facets() const { return facets_; }

  // A cut gem: a crown of three facets over a pavilion of three, lit from the top left.
  static std::vector<Facet> Gem();
  // A triangle pointing up (the arrow's head), or right (the play mark of video buttons).
  static std::vector<Facet> TriangleUp();
  static std::vector<Facet> TriangleRight();

  void Draw(engine::UiDrawContext& context) override;

 protected:
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  std::vector<Facet> facets_;
  engine::Rect builtFor_;
};

}  // namespace plenora
