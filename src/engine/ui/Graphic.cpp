/*
 * Caches the mesh behind a dirty flag: a colour change only raises it, and the next Mesh() call,
 * usually from Draw, refills the mesh once.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/UiDrawContext.h"

namespace plenora::engine {

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  dirty_ = true;
}

const UiMesh& Graphic::Mesh() {
  if (dirty_) {
    mesh_.Clear();
    PopulateMesh(mesh_);
    ++builds_;
    // Cleared last, so a SetVerticesDirty made inside PopulateMesh is dropped.
    dirty_ = false;
  }
  return mesh_;
}

bool Graphic::HitTest(Vec2 localPoint) const { return Transform().GetRect().Contains(localPoint); }

void Graphic::Draw(UiDrawContext& context) {
  context.DrawMesh(Mesh(), MainTexture(), Transform().LocalToWorld(), tint_);
}

}  // namespace plenora::engine
