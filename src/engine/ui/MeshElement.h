#pragma once
// An element that builds its own triangles (board lines, picture triangles): derive, fill the
// mesh in PopulateMesh in the node's local space (pivot at the origin, canvas units, y up) with
// final vertex colours, and call SetVerticesDirty when what it is built from changes. Between
// changes the mesh is kept and only re-transformed.
#include <memory>

#include "engine/ui/Graphic.h"

namespace plenora::engine {

class MeshElement : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const Texture* MainTexture() const override { return texture_.get(); }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace plenora::engine
