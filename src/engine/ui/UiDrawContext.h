#pragma once
// What a graphic sees while the draw pass visits it: the renderer, the canvas scaling that turns
// world (root canvas) units into screen pixels, and the opacity of the enclosing groups.
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasScaling.h"
#include "engine/ui/UiMesh.h"

namespace plenora::engine {

class Renderer;
class Texture;

class UiDrawContext {
 public:
  UiDrawContext(Renderer& renderer, const CanvasScaling& scaling) : renderer_(renderer), scaling_(scaling) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Screen pixels per local unit of an element (its world scale times the canvas scale), for
  // text that should render at the size it shows.
  float PixelsPerUnit(const Matrix& localToWorld) const;

  // Draws a local-space mesh; every vertex colour is multiplied by `tint` and the group alpha.
  void DrawMesh(const UiMesh& mesh, const Texture* texture, const Matrix& localToWorld, Color tint);
  int TrianglesDrawn() const { return triangles_; }

 private:
  Renderer& renderer_;
  CanvasScaling scaling_;
  float alpha_ = 1.0f;
  int triangles_ = 0;
  std::vector<RenderVertex> scratch_;
};

}  // namespace plenora::engine
